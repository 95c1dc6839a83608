#pragma once

#include <span>

#include "engine/core/math.h"
#include "game/batting/batting_enums.h"
#include "game/prelude.h"

/// How a stroke is graded, timed to meet the ball, and found to have hit or missed it.
namespace game::stroke_contact {

/// How near, squared, a predicted flight must pass a grab point.
inline constexpr float kSqrSearchRange = 1000;

/// By where the ball is when the button is pressed; `thresholds` are six ascending values of z.
/// Throws when there are fewer.
ActionTime Grade(float ballZ, std::span<const float> thresholds);

struct Swing {
    float delay = 0, speed = 1;
};
/// Waits, or hurries, so that the hit frame comes when the ball does.
Swing TimeSwing(float hitFrameSeconds, float ballSeconds);

bool IsWithinRange(Vec3 bat, Vec3 ball, bool isSpecialShot);
/// Playing across a ball that is well to the other side of the bat. `line` is where the delivery
/// passes the batsman, on the ground.
bool IsWrongDirection(float shotAngle, Vec3 bat, Vec3 line, bool isDefence);

}  // namespace game::stroke_contact
