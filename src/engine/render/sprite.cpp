/*
 * Makes sprites out of textures, from a file with its optional border beside it, or from bytes;
 * both ways go through `FromTexture`.
 */
#include "engine/render/sprite.h"

#include "engine/core/files.h"
#include "engine/core/xml_records.h"

namespace engine {
namespace {

struct SpriteFile {
    Vec4 border{0};

    REFLECT(SpriteFile, border);
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, const std::filesystem::path& file) {
    // `Texture::Load` throws rather than give null, so there is a sprite to take the border.
    std::shared_ptr<Sprite> sprite = FromTexture(Texture::Load(path, file));
    if (const auto text = files::Read(std::filesystem::path(file).replace_extension(".sprite"))) {
        sprite->border = xml::Read<SpriteFile>(xml::Parse(*text, path + ".sprite")).border;
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    // Without this, smooth filtering would blend in the opposite edge at the border.
    texture->SetWrap(Texture::Wrap::Clamp);
    return std::make_shared<Sprite>(Sprite{std::move(texture)});
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string_view bytes) {
    return FromTexture(Texture::FromBytes(bytes));
}

}  // namespace engine
