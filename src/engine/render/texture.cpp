/*
 * Holds a picture in up to two places, memory and the graphics card, and moves it between them on
 * demand. `Load` keeps only the size and the file's path; `Pixels` decodes the file when someone
 * asks, and `Upload` drops the bytes again as long as the file can supply them. Editing cuts the
 * tie to the file, after which the pixels stay in memory. The setters for sampling only raise
 * flags, and `Handle` acts on them, so they need no GL.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
// The extensions need the types above.
#include <GLES2/gl2ext.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/color_bytes.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
// Checked before anything is decoded: a square picture of this side takes 8192 * 8192 * 4 bytes,
// 256 MiB.
constexpr int kLargestSide = 8192;
constexpr float kAnisotropy = 8;

const stbi_uc* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

/// It keeps the pitch sharp at a glancing angle, but costs a software rasteriser most of its speed.
bool AnisotropyIsCheap() {
    const auto says = [](GLenum topic, std::string_view word) {
        return text::Contains(reinterpret_cast<const char*>(glGetString(topic)), word);
    };
    // Asked once, at the first call, which needs a current GL context.
    static const bool cheap =
        says(GL_EXTENSIONS, "texture_filter_anisotropic") && !says(GL_RENDERER, "pipe");
    return cheap;
}

}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width(std::max(width, 1)), height(std::max(height, 1)) {
    Fill(fill);
}

std::shared_ptr<Texture> Texture::Describe(std::string_view bytes) {
    // The library knows more formats; the opening bytes let only PNG and JPEG through.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return nullptr;
    std::shared_ptr<Texture> texture(new Texture);
    const bool known = stbi_info_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()),
                                             &texture->width, &texture->height, nullptr);
    return known && std::max(texture->width, texture->height) <= kLargestSide ? texture : nullptr;
}

bool Texture::Decode(std::string_view bytes) const {
    int decodedWidth = 0, decodedHeight = 0, channelsInFile = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &decodedWidth,
                              &decodedHeight, &channelsInFile, kChannels),
        stbi_image_free);
    // The file may have changed since `Describe` read its size, and the buffer must match the size
    // already given out.
    if (!decoded || decodedWidth != width || decodedHeight != height) return false;
    pixels.assign(decoded.get(), decoded.get() + size_t(width) * height * kChannels);
    return true;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, const std::filesystem::path& file) {
    std::shared_ptr<Texture> texture = Describe(files::Read(file).value_or(""));
    if (!texture) throw std::runtime_error(path + " is not a picture");
    texture->source = file;
    return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
    std::shared_ptr<Texture> texture = Describe(bytes);
    return texture && texture->Decode(bytes) ? texture : nullptr;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(1, 1, kWhite);
    return white;
}

std::span<const uint8_t> Texture::Pixels() const {
    if (pixels.empty() && !Decode(files::Read(source).value_or(""))) {
        errors::Report("texture", source.string() + " is damaged");
        // Zeroed pixels of the right size keep callers within bounds, and being no longer empty
        // they are not decoded again at the next call.
        pixels.resize(size_t(width) * height * kChannels);
    }
    return pixels;
}

std::span<uint8_t> Texture::EditPixels() {
    // The order matters: the pixels must be in memory before the file is forgotten, since nothing
    // could supply them afterwards.
    Pixels();
    if (!source.empty()) source.clear();
    opaque.reset();
    pixelsChanged = true;
    return pixels;
}

bool Texture::IsOpaque() const {
    if (!opaque) {
        // A file's pixels, decoded only to answer this, go again: the card keeps its own copy.
        const bool decodesHere = pixels.empty() && !source.empty();
        const std::span<const uint8_t> all = Pixels();
        size_t alpha = kChannels - 1;
        while (alpha < all.size() && all[alpha] == 255) alpha += kChannels;
        opaque = alpha >= all.size();
        if (decodesHere) pixels = std::vector<uint8_t>();
    }
    return *opaque;
}

Color Texture::GetPixel(int x, int y) const {
    // In a picture 4 wide and 4 high, (9, 1) is read as (3, 1): index 1 * 4 + 3 = 7, byte 28.
    const size_t index = math::Clamp(y, 0, height - 1) * width + math::Clamp(x, 0, width - 1);
    const uint8_t* pixel = &Pixels()[index * kChannels];
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::ranges::copy(ToBytes(color), &EditPixels()[(size_t(y) * width + x) * kChannels]);
}

void Texture::Fill(Color color) {
    // Sizing first means `EditPixels` finds pixels and does not decode a file only to overwrite
    // it.
    pixels.resize(size_t(width) * height * kChannels);
    const auto bytes = ToBytes(color);
    const std::span<uint8_t> all = EditPixels();
    for (size_t at = 0; at < all.size(); at += kChannels) std::ranges::copy(bytes, &all[at]);
}

std::string Texture::EncodePng() const {
    std::string png;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, width, height, kChannels, Pixels().data(), 0);
    return png;
}

void Texture::SetWrap(Wrap value) {
    // Or-ing keeps a change that is still waiting when the same value is set again.
    samplingChanged |= std::exchange(wrap, value) != value;
}

void Texture::SetFilter(Filter value) {
    samplingChanged |= std::exchange(filter, value) != value;
}

void Texture::SetMipmaps(bool value) {
    // Both flags are needed: the smaller levels are made during upload, and the reducing filter
    // depends on whether they exist.
    if (std::exchange(mipmaps, value) != value) pixelsChanged = samplingChanged = true;
}

unsigned Texture::Handle() const {
    // A new GL object has neither pixels nor parameters, whatever the flags say.
    if (!handle.Exists()) pixelsChanged = samplingChanged = true;
    glBindTexture(GL_TEXTURE_2D, handle.Name());
    if (pixelsChanged) Upload();
    // A change of quality level is noticed here, at the next use of the texture.
    if (samplingChanged || blendsMipmaps != Quality::Current().detail) ApplySampling();
    return handle.Name();
}

void Texture::Upload() const {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Pixels().data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Assigning a new vector frees the memory, which `clear` would keep.
    if (!source.empty()) pixels = std::vector<uint8_t>();
    pixelsChanged = false;
}

void Texture::ApplySampling() const {
    blendsMipmaps = Quality::Current().detail;
    const GLint enlarged = filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint reduced = blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    // A filter that reads mipmaps makes a texture without them incomplete, and it would sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? reduced : enlarged);
    if (mipmaps && AnisotropyIsCheap()) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    }
    samplingChanged = false;
}

}  // namespace engine
