/*
 * Packs rasterised glyphs into one square texture, row by row, and remembers where each lies.
 * `Get` writes only to `pixels` and widens the range of stale rows; `Bind` later uploads that
 * range. Once a glyph finds no room the atlas stays full, and new ones get empty entries until
 * `Clear`.
 */
#include "engine/ui/drawing/glyph_atlas.h"

#include <GLES3/gl3.h>

namespace engine::ui {

GlyphAtlas::Entry GlyphAtlas::Get(const Font& font, unsigned index, float size, float outline,
                                  float shift) {
    const auto [entry, isNew] = entries.try_emplace({&font, index, size, outline, shift});
    // Empty results are stored as well, so a glyph without coverage is not rasterised again.
    if (isNew) entry->second = Add(font.Rasterise(index, size, outline, shift));
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::Bitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    // A clear pixel all round keeps neighbours from bleeding in.
    const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
    // Starts a new row below the tallest glyph of this one.
    if (cursor.x + size.x > kSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    full |= cursor.y + size.y > kSide || size.x > kSide;
    if (full) return {};

    // Allocates after `Clear`, filled with zeros, which makes the borders clear.
    pixels.resize(kSide * kSide);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width,
                    &pixels[(cursor.y + 1 + y) * kSide + cursor.x + 1]);
    }
    staleFrom = std::min(staleFrom, cursor.y);
    staleTo = std::max(staleTo, cursor.y + size.y);

    // For a left of 2, a top of 10 and a height of 12, the box starts at (1, -3) and ends at y 11,
    // one pixel beyond the glyph on each side.
    const Vec2 corner(bitmap.left - 1, bitmap.top + 1 - size.y);
    // Bitmap rows run downwards but the box has y up, so the lower corner takes the larger v.
    const Entry entry{{corner, corner + Vec2(size)},
                      {Vec2(cursor.x, cursor.y + size.y) / float{kSide},
                       Vec2(cursor.x + size.x, cursor.y) / float{kSide}}};
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return entry;
}

void GlyphAtlas::Clear() {
    entries.clear();
    pixels.clear();
    cursor = {0, 0};
    rowHeight = 0;
    full = false;
}

void GlyphAtlas::Bind() {
    // Must be asked before `Name`, which creates the texture.
    const bool isNew = !texture.Exists();
    // Right after `Clear`, or before the first glyph, there would be no pixels to upload.
    pixels.resize(kSide * kSide);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE,
                     pixels.data());
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    } else if (staleFrom < staleTo) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, kSide, staleTo - staleFrom, GL_RED,
                        GL_UNSIGNED_BYTE, &pixels[staleFrom * kSide]);
    }
    // An empty range, which the next glyph's `min` and `max` replace with its own rows.
    staleFrom = kSide;
    staleTo = 0;
}

}  // namespace engine::ui
