#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Where the bat meets the ball in one stroke. It faces the bowler.
class HitTrigger : public Behaviour {
public:
    Ref<Node> GrabPoint() const { return node; }

    /// Squared units: how near the bat must bring the ball to this point for the stroke to meet
    /// it. Net practice's contact check reads it; the match's strike test has a reach of its own.
    float grabRange = 100;

    REFLECT(HitTrigger, grabRange);
};

}  // namespace game
