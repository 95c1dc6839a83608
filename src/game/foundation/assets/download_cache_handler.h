#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace game {

/// Downloaded pictures under keys of the caller's choice, kept for the whole run.
class DownloadCacheHandler {
public:
    /// Unset after a failure, which is not remembered.
    static Task<Asset<Sprite>> CheckAndDownload(std::string key, std::string url);
};

}  // namespace game
