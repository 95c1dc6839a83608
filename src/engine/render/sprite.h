#pragma once

#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture for the interface or a `SpriteRenderer`: `<Path>.png`, with an optional
/// `<Path>.sprite` beside it that holds `<Sprite border="left top right bottom"/>`.
struct Sprite {
    static constexpr std::string_view kExtension = ".png";

    std::shared_ptr<Texture> texture;
    /// Pixels at the left, top, right and bottom that a nine-slice does not stretch.
    Vec4 border{0};

    static std::shared_ptr<Sprite> Load(const std::string& path, const std::filesystem::path& file);
    /// These two give null for no texture, or for bytes that are no picture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> FromBytes(std::string_view bytes);

    /// In pixels.
    Vec2 Size() const { return Vec2(texture->Width(), texture->Height()); }
};

}  // namespace engine
