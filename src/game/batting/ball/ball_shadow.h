#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Keeps a blot on the ground under the ball, wider the higher it flies.
class BallShadow : public Behaviour {
private:
    void LateUpdate() override;

    Ref<Node> ball;
    /// Hidden while the ball is in a hand.
    Ref<Node> blot;

    REFLECT(BallShadow, ball, blot);
};

}  // namespace game
