#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Ball;
class NetPracticeStumpController;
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

    /// The live match's, or net practice's.
    OptionalRef<StumpController> stumpController;
    OptionalRef<NetPracticeStumpController> netPracticeStumpController;
    Ref<Ball> ball;
    Ref<Collider> collider;
    bool ballDetected = false, enable = false;

    REFLECT(BallDetector, stumpController, netPracticeStumpController, ball, collider);
};

}  // namespace game
