/*
 * Holds the crossing as an optional, which keeps "none yet" apart from a crossing at the origin.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Ball;

/// Remembers where the ball crossed the striker's crease.
class Widedetector : public Behaviour {
public:
    void Reset() { collisionPos.reset(); }
    bool IsBallDetectedByCollider() const { return collisionPos.has_value(); }
    // Gives the zero vector when nothing is recorded, so ask IsBallDetectedByCollider() first.
    Vec3 GetCollisionPos() const { return collisionPos.value_or(Vec3(0)); }

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Ball> ball;
    std::optional<Vec3> collisionPos;

    REFLECT(Widedetector, ball);
};

}  // namespace game
