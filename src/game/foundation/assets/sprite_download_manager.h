#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Fetches the pictures that the server names, each once. It outlives scenes.
class SpriteDownloadManager : public Behaviour {
public:
    /// Gets the picture and the id that it was asked for by; perhaps at once.
    using SpriteCallback = std::function<void(const Asset<Sprite>& sprite, const std::string& id)>;

    static inline Ref<SpriteDownloadManager> Instance;

    void Get_Player_Sprite(const std::string& url, SpriteCallback onComplete,
                           const std::string& orvaId, bool canUseCompress);
    /// Fetches a sponsor's picture and keeps it under that id.
    void DownloadImage(const std::string& url, const std::string& imageId);
    /// Unset for an unknown id, and while the picture is still on its way.
    Asset<Texture> Get_SponsorshipArt(const std::string& texId);

    REFLECT(SpriteDownloadManager);
};

}  // namespace game
