#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gl_object.h"

namespace engine {

/// An RGBA picture with straight alpha. Row 0, and v = 0, is the top. It reaches the graphics card
/// only when it is first drawn, so everything but `Handle` works without one.
class Texture {
public:
    static constexpr std::string_view kExtension = ".png";

    /// `Sideways` repeats u and clamps v.
    enum class Wrap { Repeat, Clamp, Sideways };
    enum class Filter { Smooth, Point };

    Texture(int width, int height, Color fill = kClear);

    static std::shared_ptr<Texture> Load(const std::string& path,
                                         const std::filesystem::path& file);
    /// From the bytes of a PNG or JPEG file; null when they are neither, or absurdly large.
    static std::shared_ptr<Texture> FromBytes(std::string_view bytes);
    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width; }
    int Height() const { return height; }
    /// Reads are clamped to the picture; writes outside it are dropped.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    /// Four bytes a pixel, row by row.
    std::span<const uint8_t> Pixels() const;
    /// The same for writing. Ask again for each batch of changes: that is what sends them on.
    std::span<uint8_t> EditPixels();
    /// No pixel lets anything through.
    bool IsOpaque() const;
    std::string EncodePng() const;

    void SetWrap(Wrap value);
    void SetFilter(Filter value);
    /// On by default. Turn them off for a texture that changes often.
    void SetMipmaps(bool value);

    /// The GL texture, brought up to date and left bound to the active unit. Only while drawing.
    unsigned Handle() const;

private:
    Texture() = default;
    static std::shared_ptr<Texture> Describe(std::string_view bytes);
    bool Decode(std::string_view bytes) const;
    /// The pixels can be decoded again, so they need not stay.
    bool CanDecodeAgain() const { return !source.empty() || !encoded.empty(); }
    void Upload() const;
    void ApplySampling() const;

    int width = 0, height = 0;
    /// Where the pixels can be had again: an unchanged file's, or unchanged bytes', are kept only
    /// on the card.
    std::filesystem::path source;
    std::string encoded;
    mutable std::vector<uint8_t> pixels;
    mutable std::optional<bool> opaque;
    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Smooth;
    bool mipmaps = true;
    mutable bool pixelsChanged = true, samplingChanged = true, blendsMipmaps = false;
    mutable gl::Object handle{gl::Kind::Texture};
};

}  // namespace engine
