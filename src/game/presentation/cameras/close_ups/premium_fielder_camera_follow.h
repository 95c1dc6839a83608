#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Trails a target over the ground, at the distance and height it started with.
class PremiumFielderCameraFollow : public Behaviour {
public:
    OptionalRef<Node> target;

private:
    void Start() override;
    void LateUpdate() override;

    float followSpeed = 5;
    Vec3 offset;

    REFLECT(PremiumFielderCameraFollow, target, followSpeed);
};

}  // namespace game
