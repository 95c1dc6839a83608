#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A marker that stays on the ball and faces straight down.
class BallFollower : public Behaviour {
private:
    void Update() override;

    Ref<Node> Ball_;

    REFLECT(BallFollower, Ball_);
};

}  // namespace game
