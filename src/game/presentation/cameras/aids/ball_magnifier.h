#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class TrailRenderer;
}  // namespace engine

namespace game {

class Ball;

/// Draws a far ball larger than life, so that it never shrinks to a speck. It goes on the ball's
/// model, and changes nothing but the picture.
class BallMagnifier : public Behaviour {
private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Ball> ball;
    Ref<TrailRenderer> trail;
    /// The least share of the picture's height that it fills.
    float leastShare = 0.012f;
    float diameter = 0.9f, trailWidth = 0;

    REFLECT(BallMagnifier, ball, trail, leastShare, diameter);
};

}  // namespace game
