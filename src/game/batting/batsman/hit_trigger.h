#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Where the bat meets the ball in one stroke. It faces the bowler.
class HitTrigger : public Behaviour {
public:
    Ref<Node> GrabPoint() const { return node; }

    REFLECT(HitTrigger);
};

}  // namespace game
