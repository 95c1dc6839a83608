#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Shows pictures in turn on its node's sprite renderer.
class SpriteAnimator : public Behaviour {
    void Update() override;

    std::vector<Asset<Sprite>> frameArray;
    /// Seconds for each picture.
    float frameRate = 0.1f;

    size_t currentframe = 0;
    float timer = 0;

    REFLECT(SpriteAnimator, frameArray, frameRate);
};

}  // namespace game
