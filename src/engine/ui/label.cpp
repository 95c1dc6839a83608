/*
 * Sets a label's text into glyphs, then measures or hit-tests the result. Drawing, the one-line
 * width and the wrapped height have separate caches, so that asking for one does not evict
 * another. A cache is checked against its inputs at each use, so setters need not clear it.
 */
#include "engine/ui/label.h"

#include "engine/core/text.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

constexpr float kEndless = 1e6f;

}  // namespace

REGISTER(Label);

struct Label::Cache {
    std::string text;
    TextStyle style;
    Vec2 room;
    TextLayout layout;
};

const TextLayout& Label::Typeset(std::shared_ptr<Cache>& cache, const TextStyle& style,
                                 Vec2 room) const {
    // A miss replaces the cache, so do not hold the returned reference past a change of text,
    // style or room.
    if (!cache || cache->room != room || cache->text != text || cache->style != style) {
        cache =
            std::make_shared<Cache>(Cache{text, style, room, TextLayout::Set(text, style, room)});
    }
    return cache->layout;
}

const TextLayout& Label::Layout() const {
    return Typeset(fitted, *this, GetRect()->Size());
}

std::optional<Vec2> Label::PreferredSize() const {
    TextStyle natural = *this;
    natural.minSize = 0;
    natural.ellipsis = false;
    // Rounded up, 80.3 to 81, so that a rectangle of this width is not narrower than the line.
    return Vec2(std::ceil(Typeset(unwrapped, natural, Vec2(kEndless)).size.x),
                Typeset(wrapped, natural, {GetRect()->Width(), kEndless}).size.y);
}

std::string Label::PlainText() const {
    std::u32string plain;
    for (const RichText::Character& character : RichText::Parse(text, size, rich).characters) {
        if (character.sprite < 0) plain += character.code;
    }
    return text::Encode(plain);
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    const std::optional<Vec2> local = GetRect()->ToLocal(screenPoint);
    if (!local) return std::nullopt;
    // Glyphs are placed from the bottom left corner, while local space begins at the pivot.
    const Vec2 point = *local - GetRect()->LocalBox().min;
    const TextLayout& layout = Layout();
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.link >= 0 && layout.BoxOf(glyph).Contains(point)) return layout.links[glyph.link];
    }
    return std::nullopt;
}

}  // namespace engine::ui
