/*
 * Turns a label's layout into quads for the painter. The shadow, the outline and the fill are
 * three passes over the glyphs that end in one shape; pictures and underlines follow, since they
 * are drawn with other brushes. Small upright glyphs are snapped to screen pixels, and the rest
 * are scaled from a stepped raster size.
 */
#include "engine/ui/label.h"

#include "engine/render/sprite.h"
#include "engine/ui/drawing/glyph_atlas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

using Glyph = TextLayout::Glyph;

/// Up to this size in pixels a glyph is drawn pixel for pixel, at one of a few sideways shifts.
constexpr float kLargestExact = 44;
constexpr float kShifts = 3;
/// Larger ones come in steps, so that a text that grows does not flood the atlas.
constexpr float kStepsPerDoubling = 6, kLargestRaster = 256;
// Fractions of the text size.
constexpr float kSlant = 0.2f, kUnderlineDrop = 0.16f, kUnderlineWidth = 0.06f;
constexpr float kPictureSize = 1.1f, kPictureMiddle = 0.36f;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// `outline` is in units.
void AddGlyph(Painter& painter, const Glyph& glyph, Vec2 pen, float outline, Vec4 foot, Vec4 top) {
    // The size on the screen, not in units, decides how the glyph is drawn.
    const float pixels = glyph.size * painter.PixelScale();
    if (pixels < 1) return;
    if (pixels <= kLargestExact && painter.IsUpright() && !glyph.italic) {
        const Vec2 at = painter.ToScreen(pen);
        // Splits x into a whole pixel and a shift in thirds: 10.4 gives 31 thirds, so pixel 10 and
        // shift 1/3, while 10.9 gives 33, so pixel 11 and shift 0.
        const float thirds = std::round(at.x * kShifts);
        const Vec2 corner(std::floor(thirds / kShifts), std::round(at.y));
        const float shift = (thirds - corner.x * kShifts) / kShifts;
        const GlyphAtlas::Entry entry =
            painter.Atlas().Get(*glyph.font, glyph.index, RoundTo(pixels, 0.5f),
                                RoundTo(outline * painter.PixelScale(), 0.25f), shift);
        if (!entry.box.IsEmpty())
            painter.AddScreenQuad({corner + entry.box.min, corner + entry.box.max}, entry.uv, foot,
                                  top);
        return;
    }
    // Rounds up to the next step, 60 pixels to 64, so that below the limit a glyph is shrunk and
    // not blown up. Beyond 256 it is enlarged.
    const float raster =
        std::min(std::exp2(std::ceil(std::log2(pixels) * kStepsPerDoubling) / kStepsPerDoubling),
                 kLargestRaster);
    // Units per raster pixel: a glyph of 24 units at raster 64 has 0.375, so an outline of 1.5
    // units becomes 4 raster pixels.
    const float units = glyph.size / raster;
    const GlyphAtlas::Entry entry =
        painter.Atlas().Get(*glyph.font, glyph.index, raster, RoundTo(outline / units, 0.25f), 0);
    const float slant = glyph.italic ? kSlant : 0;
    // Shifts the foot of the quad by the lean at its height. A foot 10 raster pixels below the
    // pen, at 0.5 units each, moves 0.2 * 10 * 0.5 = 1 unit left.
    pen.x += slant * entry.box.min.y * units;
    if (!entry.box.IsEmpty())
        painter.AddQuad({pen + entry.box.min * units, pen + entry.box.max * units}, entry.uv, foot,
                        top, slant);
}

void PaintPicture(Painter& painter, const Glyph& glyph, Vec2 pen, const std::string& folder,
                  float alpha) {
    const auto picture = Asset<Sprite>::Find(fmt::format("{}/{}", folder, glyph.sprite));
    // Returns before a quad is added, so a missing picture leaves no open shape behind.
    if (!picture.Get()) return;
    // At size 50 the picture is 55 units wide and high, and its middle is 18 above the pen.
    const Vec2 center = pen + Vec2(glyph.advance / 2, glyph.size * kPictureMiddle);
    const Vec2 half(glyph.size * kPictureSize / 2);
    const Vec4 white(1, 1, 1, alpha);
    painter.AddQuad({center - half, center + half}, {{0, 1}, {1, 0}}, white, white);
    painter.EndShape({Brush::Kind::Picture, picture->texture.get()});
}

}  // namespace

void Label::Paint(Painter& painter, const Box& box) const {
    if (text.empty()) return;
    const TextLayout& layout = Layout();
    const auto faded = [this](Color other) { return other.WithAlpha(other.a * color.a); };
    const auto inkOf = [&](const Glyph& glyph) {
        return glyph.color ? faded(*glyph.color) : color;
    };
    // Covers the whole text before any fill is drawn, so that one glyph's outline cannot hide its
    // neighbor's face. The shadow is widened by the outline too.
    const auto addBackdrop = [&](Vec2 offset, Color ink) {
        for (const Glyph& glyph : layout.glyphs) {
            if (glyph.font)
                AddGlyph(painter, glyph, box.min + glyph.pen + offset, outline, ink.ToVector(),
                         ink.ToVector());
        }
    };

    if (shadow != Vec2()) addBackdrop(shadow, faded(shadowColor));
    if (outline > 0) addBackdrop({}, faded(outlineColor));
    for (const Glyph& glyph : layout.glyphs) {
        const Vec4 ink = inkOf(glyph).ToVector();
        // The gradient tints the foot alone; the top keeps the plain ink.
        if (glyph.font)
            AddGlyph(painter, glyph, box.min + glyph.pen, 0, ink * gradient.ToVector(), ink);
    }
    painter.EndShape({Brush::Kind::Glyphs});

    for (const Glyph& glyph : layout.glyphs) {
        const Vec2 pen = box.min + glyph.pen;
        if (glyph.sprite >= 0) PaintPicture(painter, glyph, pen, sprites, color.a);
        if (glyph.underlined) {
            // At size 50 the line runs from 8 to 5 units below the pen. It is as wide as the
            // advance, so that neighbors join up.
            const Vec2 corner = pen - Vec2(0, glyph.size * kUnderlineDrop);
            painter.FillBox({corner, corner + Vec2(glyph.advance, glyph.size * kUnderlineWidth)},
                            inkOf(glyph));
        }
    }
}

}  // namespace engine::ui
