/*
 * Loads typefaces through FreeType, measures their characters and turns glyphs into coverage
 * bitmaps. `Find` keeps one `Font` per path until the program ends. `GlyphFor` and `Kerning` read
 * unscaled font units and divide them by the units per em, so their results hold for any text
 * size, while `Rasterise` sets the face to a size in pixels.
 */
#include "engine/ui/text/font.h"

#include <map>
#include <memory>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/assets/resources.h"
#include "engine/core/files.h"

namespace engine::ui {
namespace {

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType did not start");
        return made;
    }();
    return library;
}

// FreeType takes lengths in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Takes the outer border and, by the last argument, frees the old glyph and puts the new one
    // in its place. On failure the shape stays ungrown.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

const Font* Font::Find(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    if (const auto known = fonts.find(path); known != fonts.end()) return known->second.get();
    for (const char* extension : {".ttf", ".otf"}) {
        if (const auto file = resources::Find(path, extension)) {
            return fonts.emplace(path, std::make_unique<Font>(*file)).first->second.get();
        }
    }
    // A miss is not stored, so the next call looks for the file again.
    return nullptr;
}

Font::Font(const std::filesystem::path& file) : bytes(files::Read(file).value_or("")) {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // FreeType does not copy the data, so `bytes` must stay unchanged for as long as the face
    // lives.
    if (FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
        throw std::runtime_error("not a font: " + file.string());
    }
    // Measured from the top of the H: 1400 of 2000 units give 0.7. If it does not load, the
    // default stays.
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) {
        capitalHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
    }
}

Font::~Font() {
    FT_Done_Face(face);
}

Font::Glyph Font::GlyphFor(char32_t character) const {
    // A character that the font lacks is cached too, with index 0. Cache and face change within
    // const methods, so calls on one font must not overlap.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(face, character);
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
            glyph.advance =
                static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
        }
    }
    return glyph;
}

float Font::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

Font::Bitmap Font::Rasterise(unsigned index, float size, float outline, float shift) const {
    // At 72 dots per inch a point is a pixel, so `size` counts pixels.
    constexpr int kDotsPerPoint = 72;
    // Small text is fitted to the pixel rows, but never to the columns: that would change its
    // width.
    constexpr float kLargestHinted = 32;
    const FT_Int32 flags =
        FT_LOAD_NO_BITMAP | (size <= kLargestHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, ToFixed(size), kDotsPerPoint, kDotsPerPoint) != 0 ||
        FT_Load_Glyph(face, index, flags) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Grow(glyph, outline);

    Bitmap bitmap;
    FT_Vector origin{ToFixed(shift), 0};
    // On success the bitmap replaces the outline in `glyph`, on failure the outline remains; the
    // one release below serves both.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        bitmap = {static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows),
                  drawn.left, drawn.top};
        for (int y = 0; y < bitmap.height; ++y) {
            // Rows may be padded, so they are copied one at a time by `pitch` and end up packed.
            const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine::ui
