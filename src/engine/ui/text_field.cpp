/*
 * Keeps an encoded string but edits it by character: the caret and the selection count characters,
 * so an edit decodes the string, changes it and encodes it again. Typing, pasting, cutting and
 * deleting all meet in ReplaceSelection, after which Refresh hands the result to the label and
 * KeepCaretInView slides that label so that the caret shows. The focusedField of the UiSystem
 * alone says which field has the keyboard.
 */
#include "engine/ui/text_field.h"

#include "engine/core/text.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/runtime/ui_system.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;
constexpr Color kSelectionColor{0.3f, 0.6f, 1, 0.4f};

const input::Host& Host() {
    return World::Get<input::InputSystem>().host;
}

// `present` includes what the same paste has already put in: "1.2.3" pasted into an empty Decimal
// field leaves "1.23", as the second point finds the first.
bool Accepts(Content content, char32_t character, std::u32string_view present) {
    const bool isDigit = character >= '0' && character <= '9';
    // The bound comes first because isalnum is undefined for values beyond an unsigned char.
    const bool isPlain = character < 128 && std::isalnum(static_cast<int>(character));
    switch (content) {
        case Content::Digits: return isDigit;
        case Content::Decimal:
            return isDigit || (character == '.' && present.find('.') == present.npos);
        case Content::Alphanumeric: return isPlain;
        case Content::Email: return character > ' ' && character < 127;
        case Content::Any:
        case Content::Password: break;
    }
    return character >= ' ' && character != 127;
}

}  // namespace

REGISTER(TextField);

void TextField::SetText(std::string value) {
    if (value == text) return;
    SetTextSilently(std::move(value));
    onValueChanged.Raise(text);
}

void TextField::SetTextSilently(std::string value) {
    text = std::move(value);
    caret = selectionStart = text::Length(text);
    Refresh();
}

bool TextField::IsFocused() const {
    return World::Get<UiSystem>().focusedField.Get() == this;
}

void TextField::Focus() {
    if (IsFocused() || !IsUsable()) return;
    Ref<TextField>& focused = World::Get<UiSystem>().focusedField;
    // The old field must let go before the assignment: Unfocus does nothing for a field that is no
    // longer focused, and its onEndEdit would be lost.
    if (focused) focused->Unfocus();
    focused = this;
    if (Host().setTyping) Host().setTyping(true);
    SetCaret(text::Length(text));
    onSelect.Raise(text);
}

void TextField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared first, so that KeepCaretInView finds no focus and returns the label to its place.
    World::Get<UiSystem>().focusedField = nullptr;
    if (Host().setTyping) Host().setTyping(false);
    if (label) KeepCaretInView();
    onEndEdit.Raise(text);
}

void TextField::OnPointerDown(const Pointer& pointer) {
    // Read before Focus, which puts the caret at the end and may slide the text from under the
    // pointer.
    const int position = CharacterAt(pointer.position);
    Focus();
    if (IsFocused()) SetCaret(position);
}

void TextField::OnDrag(const Pointer& pointer) {
    if (IsFocused()) MoveCaret(CharacterAt(pointer.position), true);
}

int TextField::CharacterAt(Vec2 screenPoint) const {
    const Ref<Rect> rect = label->GetRect();
    return label->Layout().CaretNear(rect->ToLocal(screenPoint).value_or(Vec2()) -
                                     rect->LocalBox().min);
}

void TextField::SetCaret(int position) {
    MoveCaret(position, false);
}

void TextField::MoveCaret(int position, bool select) {
    caret = math::Clamp(position, 0, text::Length(text));
    if (!select) selectionStart = caret;
    blinkStart = Time::RealNow();
    KeepCaretInView();
}

void TextField::Refresh() {
    // Tags must stay literal and nothing may be cut, or caret indices would not match the glyphs.
    // The mask likewise keeps one character for each of the text.
    label->rich = label->ellipsis = false;
    label->minSize = 0;
    label->wrap = multiline;
    label->SetText(content == Content::Password
                       ? text::Encode(std::u32string(text::Length(text), kMask))
                       : text);
    if (placeholder) placeholder->SetActive(text.empty());
    KeepCaretInView();
}

void TextField::KeepCaretInView() {
    const Ref<Rect> rect = label->GetRect();
    Vec2 wanted;
    if (IsFocused()) {
        const Box mark = label->Layout().CaretBox(caret, kCaretWidth);
        const Vec2 needed = rect->Size() - mark.max;
        if (multiline) {
            wanted.y = math::Clamp(slide.y, -mark.min.y, std::max(needed.y, 0.0f));
        } else if (label->Layout().size.x > rect->Width()) {
            // The bounds are the slides that show the whole caret, and a slide within them stays.
            // With a width of 200 and a caret from 250 to 253 they are -250 and -53, so a slide of
            // 0 becomes -53.
            wanted.x = math::Clamp(slide.x, -mark.min.x, needed.x);
        }
    }
    rect->SetAnchoredPosition(rect->AnchoredPosition() + wanted - slide);
    slide = wanted;
}

void TextField::Insert(std::string_view typed) {
    // An empty string would make ReplaceSelection delete the selection.
    if (!typed.empty()) ReplaceSelection(text::Decode(typed));
}

void TextField::ReplaceSelection(std::u32string_view characters) {
    if (readOnly || !IsUsable()) return;
    std::u32string edited = text::Decode(text);
    int position = std::min(caret, selectionStart);
    edited.erase(position, std::abs(caret - selectionStart));
    for (const char32_t character : characters) {
        // Counted after the erasure, so a full field can still be overtyped: with a limit of 5,
        // "abcd" over the "ell" of "hello" gives "habco".
        if (maxLength > 0 && static_cast<int>(edited.size()) >= maxLength) break;
        if (character == '\n' ? multiline : Accepts(content, character, edited))
            edited.insert(position++, 1, character);
    }
    const std::string before = std::exchange(text, text::Encode(edited));
    // Set before Refresh, which looks up the caret's box in a text that may now be shorter.
    caret = position;
    Refresh();
    SetCaret(position);
    if (text != before) onValueChanged.Raise(text);
}

void TextField::HandleKey(std::string_view keyName, bool shift, bool control) {
    const std::string key = text::Lower(keyName);
    if (control) return HandleShortcut(key);

    if (key == "backspace" || key == "delete") {
        // With no selection it first selects the neighbour; at either end the clamp leaves nothing
        // to delete.
        if (caret == selectionStart) MoveCaret(caret + (key == "delete" ? 1 : -1), true);
        ReplaceSelection({});
    } else if (key == "leftarrow" || key == "rightarrow") {
        MoveCaret(caret + (key == "leftarrow" ? -1 : 1), shift);
    } else if (key == "home" || key == "end") {
        MoveCaret(key == "home" ? 0 : text::Length(text), shift);
    } else if (key == "return" || key == "keypadenter") {
        if (multiline) return Insert("\n");
        onSubmit.Raise(text);
        Unfocus();
    } else if (key == "escape") {
        Unfocus();
    }
}

void TextField::HandleShortcut(std::string_view key) {
    if (key == "a") {
        selectionStart = 0;
        MoveCaret(text::Length(text), true);
    } else if (key == "v" && Host().readClipboard) {
        Insert(Host().readClipboard());
    } else if ((key == "c" || key == "x") && Host().writeClipboard) {
        if (caret == selectionStart || content == Content::Password) return;
        // These refer to the two members themselves, so they must be read before ReplaceSelection
        // moves the caret.
        const auto [first, end] = std::minmax(caret, selectionStart);
        Host().writeClipboard(text::Encode(text::Decode(text).substr(first, end - first)));
        if (key == "x") ReplaceSelection({});
    }
}

void TextField::PaintCaret(Painter& painter) const {
    const TextLayout& layout = label->Layout();
    const Vec2 origin = label->GetRect()->LocalBox().min;
    const auto paint = [&](const Box& box, Color color) {
        painter.FillBox({origin + box.min, origin + box.max}, color);
    };
    const auto [first, end] = std::minmax(caret, selectionStart);
    for (int i = first; i < end && i < static_cast<int>(layout.glyphs.size()); ++i) {
        paint(layout.BoxOf(layout.glyphs[i]), kSelectionColor);
    }
    // Shown for the first half of each period: visible 1.3 seconds after a move, hidden at 1.7.
    if (std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2) {
        paint(layout.CaretBox(caret, kCaretWidth), label->GetColor());
    }
}

}  // namespace engine::ui
