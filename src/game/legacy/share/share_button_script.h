#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
}

namespace game {

/// A share button with the icon that the platform's players know.
class ShareButtonScript : public Behaviour {
    void Start() override;

    Ref<ui::Image> button;
    Asset<Sprite> iOSShare, genShare;

    REFLECT(ShareButtonScript, button, iOSShare, genShare);
};

}  // namespace game
