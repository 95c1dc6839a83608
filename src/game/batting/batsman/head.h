#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Turns a head bone towards something, within limits.
class Head : public Behaviour {
public:
    static constexpr float MAX_TARGET_CLOSEUP_SQR_DISTANCE = 50;
    static constexpr float MAX_TURN_SPEED = 5;

    /// Relaxes when the target is very close or behind the body.
    void Look(NodeOf target, NodeOf body);
    /// Eases back to where the body faces.
    void Relax(NodeOf body);

private:
    /// Degrees; the minimums are written without their sign.
    float minPitchAngle = 20, maxPitchAngle = 30, minYawAngle = 60, maxYawAngle = 60;

    REFLECT(Head, minPitchAngle, maxPitchAngle, minYawAngle, maxYawAngle);
};

}  // namespace game
