#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace engine::ui {
class RawImage;
}  // namespace engine::ui

namespace game {

class DownloadManager {
public:
    /// Downloads a picture into `image` and stores it under `id`. A failure clears the image;
    /// `callback` runs either way.
    static Task<Asset<Texture>> Get(Ref<ui::RawImage> image, std::string url, std::string id,
                                    std::function<void()> callback = {});
};

}  // namespace game
