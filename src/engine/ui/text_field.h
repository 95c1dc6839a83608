#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine::ui {

/// What a text field lets the player type.
enum class Content { Any, Digits, Decimal, Alphanumeric, Email, Password };

/// Editable text with a caret, a selection and the clipboard. A click gives it the keyboard.
class TextField final : public Control, public DragHandler {
public:
    Signal<std::string> onValueChanged;
    /// It gained the keyboard; it lost it; Return was pressed (before it loses it).
    Signal<std::string> onSelect, onEndEdit, onSubmit;
    /// Shows the text. Its parent should clip, as a long line slides sideways.
    Ref<Label> label;
    /// Shown while there is no text.
    OptionalRef<Label> placeholder;
    Content content = Content::Any;
    /// In characters; 0 for no limit.
    int maxLength = 0;
    bool multiline = false;
    bool readOnly = false;

    const std::string& Text() const { return text; }
    /// Raises `onValueChanged` if that is a change.
    void SetText(std::string value);
    void SetTextSilently(std::string value);

    bool IsFocused() const;
    void Focus();
    void Unfocus();
    /// In characters from the start.
    void SetCaret(int position);

    // For the engine, while it has the keyboard.
    void Insert(std::string_view typed);
    void HandleKey(std::string_view key, bool shift, bool control);
    /// Draws the caret and the selection, in the label's space.
    void PaintCaret(Painter& painter) const;

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Unfocus(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    void Refresh();
    void KeepCaretInView();
    void MoveCaret(int position, bool select);
    void ReplaceSelection(std::u32string_view characters);
    void HandleShortcut(std::string_view key);
    int CharacterAt(Vec2 screenPoint) const;

    std::string text;
    /// The selection lies between these two.
    int caret = 0, selectionStart = 0;
    /// How far the label has slid from its place.
    Vec2 slide;
    double blinkStart = 0;

    REFLECT_DERIVED(TextField, Control, text, label, placeholder, content, maxLength, multiline,
                    readOnly, slide, onValueChanged, onSelect, onEndEdit, onSubmit, SetText, Focus);
};

}  // namespace engine::ui
