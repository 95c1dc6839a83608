#pragma once

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text_style.h"

namespace engine::ui {

class Font;

/// A text set into a rectangle. Positions are units from the rectangle's bottom left corner.
struct TextLayout {
    /// One to each character, also for blanks and line breaks.
    struct Glyph : RichText::Character {
        /// Null for what leaves no mark of a font.
        const Font* font = nullptr;
        unsigned index = 0;
        /// On the base line.
        Vec2 pen;
        float advance = 0;
        int line = 0;
    };
    struct Line {
        /// Glyph indices; `end` is past the blank or break that ends it.
        int first = 0, end = 0;
        Box box;
    };

    std::vector<Glyph> glyphs;
    /// At least one.
    std::vector<Line> lines;
    std::vector<std::string> links;
    Vec2 size;
    /// 1, or less when it was shrunk to fit.
    float scale = 1;
    bool overflows = false;

    /// Throws when the style's font is missing.
    static TextLayout Set(std::string_view text, const TextStyle& style, Vec2 room);

    Box BoxOf(const Glyph& glyph) const;
    /// The caret that stands before the character of that index.
    Box CaretBox(int index, float width) const;
    int CaretNear(Vec2 point) const;
};

}  // namespace engine::ui
