#pragma once

#include <map>
#include <tuple>

#include "engine/render/gl_object.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text/font.h"

namespace engine::ui {

/// Every glyph that has been drawn lately, at the size in pixels that it had on the screen.
class GlyphAtlas {
public:
    struct Entry {
        /// Pixels from the pen, y up.
        Box box;
        Box uv;
    };

    /// The measures are those of `Font::Rasterise`. An empty entry when there is no room left.
    Entry Get(const Font& font, unsigned index, float size, float outline, float shift);
    bool IsFull() const { return full; }
    void Clear();
    /// Binds its texture, brought up to date.
    void Bind();

private:
    static constexpr int kSide = 2048;

    Entry Add(const Font::Bitmap& bitmap);

    std::map<std::tuple<const Font*, unsigned, float, float, float>, Entry> entries;
    std::vector<uint8_t> pixels;
    /// Glyphs are laid in rows, each as tall as its tallest.
    glm::ivec2 cursor{0};
    int rowHeight = 0;
    /// The pixel rows that the texture lacks.
    int staleFrom = kSide, staleTo = 0;
    bool full = false;
    gl::Object texture{gl::Kind::Texture};
};

}  // namespace engine::ui
