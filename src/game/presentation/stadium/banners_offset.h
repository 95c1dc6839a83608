#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Scrolls every banner that shares the material of this node's renderer.
class BannersOffset : public Behaviour {
private:
    void Awake() override;
    void Update() override;

    Asset<Material> material;
    float offsetX = 0;
    /// Texture widths a second.
    float offsetSpeed = 0.2f;

    REFLECT(BannersOffset, offsetX, offsetSpeed);
};

}  // namespace game
