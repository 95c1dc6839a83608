#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine::ui {

/// A typeface. Measures are fractions of the text size. Fonts stay loaded for good.
class Font {
public:
    struct Glyph {
        /// 0 when the font lacks the character.
        unsigned index = 0;
        float advance = 0;
    };
    struct Bitmap {
        /// The top left corner lies `left` pixels right of the pen and `top` above it.
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<uint8_t> coverage;
    };

    /// By resource path; null when there is none.
    static const Font* Find(const std::string& path);
    /// Throws when the file is no font.
    explicit Font(const std::filesystem::path& file);
    Font(const Font&) = delete;
    ~Font();

    Glyph GlyphFor(char32_t character) const;
    float Kerning(unsigned left, unsigned right) const;
    float CapitalHeight() const { return capitalHeight; }
    /// All in pixels: the text size, how far the shape is grown, and the pen's shift to the right.
    Bitmap Rasterise(unsigned index, float size, float outline, float shift) const;

private:
    std::string bytes;
    FT_FaceRec_* face = nullptr;
    float capitalHeight = 0.7f;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine::ui
