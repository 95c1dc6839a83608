#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Ball;
class MatchManager;

/// The rope: a trigger round the field, which the ball leaves for a four or a six.
class Boundary : public Behaviour {
private:
    void OnTriggerExit(Collider& other) override;
    void RollOverRope(Ball& ball) const;

    LayerMask ballLayer;
    Ref<MatchManager> matchManager;

    REFLECT(Boundary, ballLayer, matchManager);
};

}  // namespace game
