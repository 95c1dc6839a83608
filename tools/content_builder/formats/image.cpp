/*
 * Keeps a picture as float pixels, row by row, and turns it from and into PNG bytes. An SVG is
 * first drawn to PNG by an outside program and then takes the same path. Blend and Shrunk combine
 * straight-alpha pixels, so they weight colours by alpha and divide that weight out again.
 */
#include "content_builder/formats/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <charconv>
#include <cmath>

#include "content_builder/frame/process.h"

namespace builder {
namespace {

constexpr int kChannels = 4;
constexpr int kBleedPixels = 3;

std::string Rasterise(std::string_view svg) {
    return RunProgram({"rsvg-convert", "--format=png"}, svg);
}

const stbi_uc* BytesOf(std::string_view text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

}  // namespace

Image::Image(int width, int height, glm::vec4 fill)
    : width(width), height(height), pixels(size_t(width) * height, fill) {}

Image Image::FromPng(std::string_view bytes) {
    int width = 0, height = 0;
    // The pointer frees the decoder's buffer on the throwing path too.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(BytesOf(bytes), bytes.size(), &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!data) throw std::runtime_error("not a picture");
    Image image(width, height);
    const stbi_uc* next = data.get();
    // The decoder was asked for four channels, so each pixel takes four bytes even if the file has
    // fewer.
    for (glm::vec4& pixel : image.pixels) {
        pixel = glm::vec4(next[0], next[1], next[2], next[3]) / 255.0f;
        next += kChannels;
    }
    return image;
}

Image Image::FromSvg(std::string_view svg) {
    return FromPng(Rasterise(svg));
}

std::string Image::ToPng() const {
    const bool opaque = std::ranges::all_of(pixels, [](auto& pixel) { return pixel.a >= 1; });
    const int channels = opaque ? 3 : kChannels;
    std::vector<uint8_t> data;
    data.reserve(pixels.size() * channels);
    for (const glm::vec4& pixel : pixels) {
        for (int channel = 0; channel < channels; ++channel) {
            // Clamping comes first, since a value above 1 would wrap in the byte; 0.5 becomes 128.
            data.push_back(uint8_t(std::lround(std::clamp(pixel[channel], 0.0f, 1.0f) * 255)));
        }
    }
    std::string png;
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<char*>(bytes), size);
    };
    // The last argument, a stride of 0, means rows without gaps.
    if (!stbi_write_png_to_func(append, &png, width, height, channels, data.data(), 0)) {
        throw std::runtime_error("cannot encode the picture");
    }
    return png;
}

glm::vec4 Image::Sample(glm::vec2 uv) const {
    const glm::vec2 last(width - 1, height - 1);
    // Pixel centres lie half a pixel in: at width 4, u = 0.5 gives 1.5, midway between pixels 1
    // and 2, while u = 0 gives -0.5 and is clamped to 0.
    const glm::vec2 at = glm::clamp(uv * glm::vec2(width, height) - 0.5f, glm::vec2(0), last);
    const glm::ivec2 low(at), high(glm::min(at + 1.0f, last));
    const glm::vec2 share = glm::fract(at);
    return glm::mix(glm::mix(At(low.x, low.y), At(high.x, low.y), share.x),
                    glm::mix(At(low.x, high.y), At(high.x, high.y), share.x), share.y);
}

void Image::Blend(int x, int y, glm::vec4 colour) {
    // Leaving on zero alpha also keeps the division below from meeting zero.
    if (x < 0 || y < 0 || x >= width || y >= height || colour.a <= 0) return;
    glm::vec4& below = At(x, y);
    // Alpha 0.5 over 0.5 gives 0.75, and the new colour then has a share of 0.5 / 0.75, two
    // thirds.
    const float alpha = glm::mix(colour.a, 1.0f, below.a);
    below = glm::vec4(glm::mix(glm::vec3(below), glm::vec3(colour), colour.a / alpha), alpha);
}

void Image::Draw(const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) Blend(left + x, top + y, picture.At(x, y));
    }
}

Image Image::Shrunk(int factor) const {
    // The division drops a remainder: width 10 by factor 4 gives 2, and the last two columns are
    // not read.
    Image small(width / factor, height / factor);
    for (int y = 0; y < small.height * factor; ++y) {
        for (int x = 0; x < small.width * factor; ++x) {
            const glm::vec4& pixel = At(x, y);
            small.At(x / factor, y / factor) += glm::vec4(glm::vec3(pixel) * pixel.a, pixel.a);
        }
    }
    for (glm::vec4& sum : small.pixels) {
        // With factor 2, one opaque red pixel and three clear ones give pure red at alpha 0.25. A
        // wholly clear block stays zero.
        if (sum.a > 0) sum = glm::vec4(glm::vec3(sum) / sum.a, sum.a / float(factor * factor));
    }
    return small;
}

void Image::BleedEdges() {
    std::vector<bool> coloured;
    for (const glm::vec4& pixel : pixels) coloured.push_back(pixel.a > 0);
    for (int pass = 0; pass < kBleedPixels; ++pass) {
        // Reading from a copy limits each pass to one pixel of spread; otherwise colour would run
        // on along the scan.
        const std::vector<bool> before = coloured;
        for (int index = 0; index < std::ssize(pixels); ++index) {
            if (before[index]) continue;
            glm::vec4 sum(0);
            for (glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                const int x = index % width + step.x, y = index / width + step.y;
                if (x < 0 || y < 0 || x >= width || y >= height || !before[y * width + x]) continue;
                sum += glm::vec4(glm::vec3(At(x, y)), 1);
            }
            if (sum.a == 0) continue;
            // Alpha stays 0, so the picture looks the same until it is filtered.
            pixels[index] = glm::vec4(glm::vec3(sum) / sum.a, 0);
            coloured[index] = true;
        }
    }
}

glm::vec4 HexColour(std::string_view text) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The parser stops at the first character that is not a hex digit, so "#12345g" fails by
    // ending early.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    }
    // "#ff8000" becomes 0xff8000ff, which is opaque.
    if (text.size() == 7) value = value << 8 | 0xff;
    return glm::vec4(value >> 24, value >> 16 & 0xff, value >> 8 & 0xff, value & 0xff) / 255.0f;
}

std::string SvgToPng(std::string_view svg) {
    std::string png = Rasterise(svg);
    int width = 0, height = 0, channels = 0;
    stbi_info_from_memory(BytesOf(png), png.size(), &width, &height, &channels);
    // Only a picture with four channels is bled; others keep the bytes they came with.
    if (channels != kChannels) return png;
    Image image = Image::FromPng(png);
    image.BleedEdges();
    return image.ToPng();
}

}  // namespace builder
