#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/stumps/stump_listener.h"
#include "game/prelude.h"

namespace game {

class Ball;
class StumpController;

/// Stands behind the striker's stumps, facing the bowler, and reports a delivery that enters it or
/// goes past.
class BallDetector : public Behaviour {
public:
    enum class Side { Left, Right };

    void Enable(bool value);
    void Reset() { ballDetected = false; }
    void Turn(Side side);
    /// Whether the line of a delivery runs through it.
    bool IsRightBall(Vec3 pitch, Vec3 target) const;
    bool IsBallDetectedByCollider() const { return ballDetected; }

private:
    void OnTriggerEnter(Collider& other) override;
    void LateUpdate() override;

    /// The live match's, or the listener of a scene without one.
    OptionalRef<StumpController> stumpController;
    OptionalRef<StumpListener> listener;
    Ref<Ball> ball;
    Ref<Collider> collider;
    bool ballDetected = false, enable = false;

    REFLECT(BallDetector, stumpController, listener, ball, collider);
};

}  // namespace game
