#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace builder {

/// A picture to paint on. Channels are 0 to 1 as they will be stored (sRGB, straight alpha);
/// the first row is the top one.
class Image {
public:
    Image() = default;
    Image(int width, int height, glm::vec4 fill = glm::vec4(0));

    static Image FromPng(std::string_view bytes);
    /// Drawn at the size that the document gives.
    static Image FromSvg(std::string_view svg);
    std::string ToPng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    glm::vec4& At(int x, int y) { return pixels[y * width + x]; }
    const glm::vec4& At(int x, int y) const { return pixels[y * width + x]; }

    /// Filtered, and clamped at the edges.
    glm::vec4 Sample(glm::vec2 uv) const;
    /// Lays a colour over a pixel by its alpha. Outside the picture it does nothing.
    void Blend(int x, int y, glm::vec4 colour);
    /// Lays another picture over this one, its top left corner at (left, top).
    void Draw(const Image& picture, int left, int top);
    /// Averages blocks of `factor` pixels a side.
    Image Shrunk(int factor) const;
    /// Gives clear pixels their neighbours' colour, so that filtering draws no dark fringe.
    void BleedEdges();

private:
    int width = 0;
    int height = 0;
    std::vector<glm::vec4> pixels;
};

/// "#rrggbb" or "#rrggbbaa". Throws on anything else.
glm::vec4 HexColour(std::string_view text);

/// The PNG file of an SVG document.
std::string SvgToPng(std::string_view svg);

}  // namespace builder
