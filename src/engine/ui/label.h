#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

namespace engine::ui {

struct TextLayout;

/// Text, with the tags color, size, b, i, u, br, sprite and link. Unknown tags are drawn as they
/// stand. The members of `TextStyle` are its own.
class Label final : public Graphic, public TextStyle {
public:
    /// Width in units.
    float outline = 0;
    Color outlineColor = kBlack;
    /// Offset in units; none at zero.
    Vec2 shadow;
    Color shadowColor{0, 0, 0, 0.5f};

    Label() { touchable = false; }

    /// Exactly what was set.
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// Without its tags.
    std::string PlainText() const;

    /// Unshrunk: the width on one line, and the height when wrapped to the present width.
    std::optional<Vec2> PreferredSize() const override;
    /// The id of the `<link=id>` at a screen point. To hear of clicks, make the label touchable and
    /// put a `PressHandler` on its node.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const;

    void Paint(Painter& painter, const Box& box) const override;

private:
    struct Cache;

    std::string text;
    mutable std::shared_ptr<Cache> fitted, unwrapped, wrapped;

    const TextLayout& Typeset(std::shared_ptr<Cache>& cache, const TextStyle& style,
                              Vec2 room) const;

    REFLECT_DERIVED(Label, Graphic, text, font, size, minSize, align, wrap, ellipsis, rich, upper,
                    spacing, lineSpacing, sprites, outline, outlineColor, shadow, shadowColor,
                    SetText);
};

}  // namespace engine::ui
