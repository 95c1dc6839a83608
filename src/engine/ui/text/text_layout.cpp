/*
 * Sets a text into lines of placed glyphs. The constructor parses the tags and shapes each
 * character at full size; `Finish` breaks the lines, shrinks or cuts what does not fit, and places
 * the glyphs last. Until then they keep unscaled measures, so `BreakLines` can run again at
 * another scale. Positions count from the bottom left of the room, with y upwards. The caret
 * methods need at least one line, which `BreakLines` makes even for an empty text.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"

namespace engine::ui {
namespace {

/// Where a letter that the style's font lacks is looked for, in this order.
constexpr const char* kFallbackFonts[] = {"Fonts/Fallback", "Fonts/FallbackWide"};
/// These are fractions of the text size.
constexpr float kLineHeight = 1.2f, kPictureAdvance = 1.15f;
/// The air above and below the letters, which may hang out of the rectangle.
constexpr float kLeading = 0.3f;
// Lets a text fit a room of just its own width despite rounding.
constexpr float kRoundingSlack = 0.05f;
// Each step halves the range, so seven narrow it to 1/128: from 0.5 to 1, that is about 0.004.
constexpr int kShrinkSteps = 7;

using Glyph = TextLayout::Glyph;

bool IsBlank(char32_t code) {
    return code <= ' ';
}

char32_t Capital(char32_t code) {
    // The division sign lies among the small letters but has no capital. The others have theirs 32
    // places lower, as à (U+00E0) has À (U+00C0).
    const bool isSmall =
        (code >= 'a' && code <= 'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return isSmall ? code - ('a' - 'A') : code;
}

class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, Vec2 room)
        : style(style), room(room), font(Font::Find(style.font)) {
        if (!font) throw std::runtime_error("missing font " + style.font);
        RichText rich = RichText::Parse(text, style.size, style.rich);
        layout.links = std::move(rich.links);
        for (const RichText::Character& character : rich.characters) Append(character);
    }

    TextLayout Finish() {
        // The first pass at full size is needed in any case, since it fills in the lines. It also
        // fails when a word had to be split, so that shrinking is tried before words are broken.
        if (!BreakLines(1) && style.minSize > 0 && style.minSize < style.size) Shrink();
        if (layout.overflows && style.ellipsis) Cut();
        PlaceGlyphs();
        return std::move(layout);
    }

private:
    /// Until they are placed, glyphs have their unshrunk measures.
    void Append(const RichText::Character& character) {
        Glyph glyph{character};
        if (style.upper) glyph.code = Capital(glyph.code);
        if (glyph.sprite >= 0) {
            glyph.advance = kPictureAdvance * glyph.size;
        } else if (glyph.code >= ' ' || glyph.code == '\t') {
            Shape(glyph);
        }
        // Kerning belongs to a pair, so it alters the advance of the glyph before. Blanks and
        // pictures have no font and therefore break the chain.
        if (!layout.glyphs.empty() && glyph.font && layout.glyphs.back().font == glyph.font) {
            Glyph& previous = layout.glyphs.back();
            previous.advance += glyph.font->Kerning(previous.index, glyph.index) * glyph.size;
        }
        layout.glyphs.push_back(glyph);
    }

    void Shape(Glyph& glyph) const {
        const char32_t code = IsBlank(glyph.code) ? ' ' : glyph.code;
        // The bold face is found by name: "Fonts/Text" asks for "Fonts/TextBold". Without one, the
        // regular face serves.
        const Font* chosen = glyph.bold ? Font::Find(style.font + "Bold") : nullptr;
        if (!chosen) chosen = font;
        for (const char* name : kFallbackFonts) {
            if (chosen->GlyphFor(code).index != 0) break;
            const Font* fallback = Font::Find(name);
            if (fallback && fallback->GlyphFor(code).index != 0) chosen = fallback;
        }
        // If no font has the character, the index is 0, which is the font's own sign for a missing
        // one.
        const Font::Glyph shape = chosen->GlyphFor(code);
        glyph.font = code == ' ' ? nullptr : chosen;
        glyph.index = shape.index;
        glyph.advance = (shape.advance + style.spacing) * glyph.size;
    }

    /// Where the line that begins at `first` ends.
    int LineEnd(int first, float width, bool& splitWord) const {
        const int count = static_cast<int>(layout.glyphs.size());
        float reached = 0;
        int lastBreak = first;
        for (int i = first; i < count; ++i) {
            const Glyph& glyph = layout.glyphs[i];
            // The newline belongs to the line that it ends.
            if (glyph.code == '\n') return i + 1;
            reached += glyph.advance;
            // Blanks may hang past the edge. As `i > first`, a line holds at least one glyph
            // however narrow the room, so the loop in `BreakLines` moves on. With advances of 10
            // and a width of 35, "ab cd" reaches 40 at the c and breaks before it.
            if (style.wrap && !IsBlank(glyph.code) && i > first && reached > width) {
                splitWord |= lastBreak == first;
                return lastBreak > first ? lastBreak : i;
            }
            // A hyphen that begins the line offers no break, so it is not left there alone.
            if (IsBlank(glyph.code) || (glyph.code == '-' && i > first)) lastBreak = i + 1;
        }
        return count;
    }

    /// Unshrunk, and without the blanks at its end.
    Vec2 Measure(int first, int end) const {
        // An empty line has no glyphs to measure and takes its height from the style.
        float reached = 0, width = 0, tallest = first == end ? style.size : 0;
        for (int i = first; i < end; ++i) {
            const Glyph& glyph = layout.glyphs[i];
            reached += glyph.advance;
            if (!IsBlank(glyph.code)) width = reached;
            tallest = std::max(tallest, glyph.size);
        }
        return {width, tallest * kLineHeight * style.lineSpacing};
    }

    /// Leaves each line's box at the origin. Returns whether the text fits with whole words.
    bool BreakLines(float scale) {
        const int count = static_cast<int>(layout.glyphs.size());
        layout.scale = scale;
        layout.lines.clear();
        layout.size = {};
        bool splitWord = false;
        for (int first = 0;;) {
            // The room is divided by the scale, which spares the glyphs from being rescaled at
            // each try.
            const int end = LineEnd(first, (room.x + kRoundingSlack) / scale, splitWord);
            const Vec2 size = Measure(first, end) * scale;
            layout.lines.push_back({first, end, {{}, size}});
            layout.size = {std::max(layout.size.x, size.x), layout.size.y + size.y};
            // After a closing newline one more, empty line is added: "a\n" has two. An empty text
            // gets one.
            if (end == count && (first == end || layout.glyphs.back().code != '\n')) break;
            first = end;
        }
        layout.overflows = layout.size.x > room.x + kRoundingSlack || IsTooTall(layout.size.y);
        return !layout.overflows && !splitWord;
    }

    bool IsTooTall(float height) const {
        // A 24 high line of size 20 counts as 18.
        return height - kLeading * style.size * layout.scale > room.y;
    }

    void Shrink() {
        // The smallest scale is taken to fit without a test. If it does not, `overflows` stays set
        // after the last pass and the text may still be cut.
        float fits = style.minSize / style.size, tooLarge = 1;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (fits + tooLarge) / 2;
            (BreakLines(middle) ? fits : tooLarge) = middle;
        }
        // The last try may have been one that was too large, so the lines are broken again at the
        // scale chosen.
        BreakLines(fits);
    }

    /// Keeps the longest beginning that fits together with the dots.
    void Cut() {
        const std::vector<Glyph> whole = layout.glyphs;
        if (whole.empty()) return;
        const auto tryLength = [&](size_t length) {
            // Starts from the untouched copy each time, because `Append` kerns the dots against
            // the last glyph kept and so alters it.
            layout.glyphs.assign(whole.begin(), whole.begin() + length);
            RichText::Character dots = whole[length > 0 ? length - 1 : 0];
            dots.code = U'…';
            dots.sprite = -1;
            Append(dots);
            BreakLines(layout.scale);
            // A single line passes whatever its height, as a shorter text would be no lower.
            return layout.size.x <= room.x + kRoundingSlack &&
                   (layout.lines.size() == 1 || !IsTooTall(layout.size.y));
        };
        // Length 0, the dots alone, is the fallback and goes untested.
        size_t fits = 0, tooLong = whole.size() + 1;
        if (layout.lines.size() == 1 && layout.size.x <= room.x + kRoundingSlack) return;
        while (tooLong - fits > 1) {
            const size_t middle = (fits + tooLong) / 2;
            (tryLength(middle) ? fits : tooLong) = middle;
        }
        // Restores the best length, since the search may have ended on a longer one.
        tryLength(fits);
    }

    void PlaceGlyphs() {
        // An alignment of 0 is the bottom and 1 the top: a text 40 high in a room of 100 at 0.5
        // has its top at 30 + 40 = 70.
        float top = (room.y - layout.size.y) * style.align.point.y + layout.size.y;
        for (int number = 0; TextLayout::Line & line : layout.lines) {
            const Vec2 size = line.box.Size();
            line.box.min = {(room.x - size.x) * style.align.point.x, top - size.y};
            line.box.max = line.box.min + size;
            top -= size.y;
            // Capitals sit in the middle of the line, whatever the font's own measures say.
            const float capitals =
                font->CapitalHeight() * size.y / (kLineHeight * style.lineSpacing);
            // With capitals of 0.7, a 24 high line of size 20 has its baseline at 12 - 7 = 5 above
            // its bottom.
            Vec2 pen(line.box.min.x, line.box.Center().y - capitals / 2);
            for (Glyph& glyph :
                 std::span(layout.glyphs).subspan(line.first, line.end - line.first)) {
                // Scales the glyphs in place, so this must run once and after the last
                // `BreakLines`.
                glyph.size *= layout.scale;
                glyph.advance *= layout.scale;
                glyph.pen = pen;
                glyph.line = number;
                pen.x += glyph.advance;
            }
            ++number;
        }
    }

    const TextStyle& style;
    const Vec2 room;
    const Font* font;
    TextLayout layout;
};

}  // namespace

TextLayout TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 room) {
    return Typesetter(text, style, room).Finish();
}

Box TextLayout::BoxOf(const Glyph& glyph) const {
    const Box& line = lines[glyph.line].box;
    return {{glyph.pen.x, line.min.y}, {glyph.pen.x + glyph.advance, line.max.y}};
}

// An index past the last glyph gives the end of the last line, or its start if that line is empty.
Box TextLayout::CaretBox(int index, float width) const {
    Box box = lines.back().box;
    if (index < static_cast<int>(glyphs.size())) {
        box = BoxOf(glyphs[index]);
    } else if (lines.back().first < lines.back().end) {
        box.min.x = BoxOf(glyphs.back()).max.x;
    }
    box.max.x = box.min.x + width;
    return box;
}

int TextLayout::CaretNear(Vec2 point) const {
    // Lines run downwards, and the last is left out of the search, so a point below them all falls
    // to it.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const Line& each) { return point.y >= each.box.min.y; });
    for (int i = line->first; i < line->end; ++i) {
        if (point.x < BoxOf(glyphs[i]).Center().x) return i;
    }
    // The end of a line is the start of the next, so all but the last stop one glyph earlier:
    // right of "ab" in "ab\ncd" gives 2, before the newline.
    return line + 1 == lines.end() ? line->end : line->end - 1;
}

}  // namespace engine::ui
