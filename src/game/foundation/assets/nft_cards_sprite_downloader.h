#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Turns an address into a sprite, keeping nothing. It outlives scenes.
class NFTCardsSpriteDownloader : public Behaviour {
public:
    /// Gets an unset sprite after a failure. It is not called for an empty address.
    using Callback = std::function<void(const Asset<Sprite>&)>;

    static constexpr auto DefaultSpriteKey = "Default";
    static inline Ref<NFTCardsSpriteDownloader> Instance;

    const Asset<Sprite>& DefaultPlayerCardSprite() const { return _defaultPlayerCardSprite; }
    static Routine DownloadImage(std::string url, Callback callback);
    void DownloadPlayerCardImage(const std::string& url, Callback callback);
    void Download_OpponentImage(
        const std::string& url,
        std::function<void(const Asset<Sprite>&, const std::string&)> callback,
        const std::string& orvaId);

private:
    void Awake() override { BecomePersistentInstance(Instance, this); }

    Asset<Sprite> _defaultPlayerCardSprite;

    REFLECT(NFTCardsSpriteDownloader, _defaultPlayerCardSprite);
};

}  // namespace game
