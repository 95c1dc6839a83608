/*
 * Holds the arithmetic of a stroke as functions without state: the press is graded by the ball's
 * z, the swing is delayed or hurried, and the contact is tested by distance and direction.
 */
#include "game/batting/batsman/stroke_contact.h"

#include <stdexcept>

namespace game::stroke_contact {

// The grade is the number of thresholds reached: three of the six give Perfect, all six TooLate.
ActionTime Grade(float ballZ, std::span<const float> thresholds) {
    constexpr int kCount = static_cast<int>(ActionTime::TooLate);
    if (thresholds.size() < kCount) throw std::out_of_range("battingTimingFactor needs six values");
    int grade = 0;
    while (grade < kCount && ballZ >= thresholds[grade]) ++grade;
    return static_cast<ActionTime>(grade);
}

Swing TimeSwing(float hitFrameSeconds, float ballSeconds) {
    constexpr float kFastest = 5;
    if (hitFrameSeconds < ballSeconds) return {.delay = ballSeconds - hitFrameSeconds};
    // With the hit frame at 0.4 s, 0.2 s left gives speed 2, while 0.05 s would need 8 and gets 5.
    return {.speed =
                ballSeconds > 0 ? std::min(hitFrameSeconds / ballSeconds, kFastest) : kFastest};
}

bool IsWithinRange(Vec3 bat, Vec3 ball, bool isSpecialShot) {
    constexpr float kSqrReach = 100, kSqrSpecialReach = 160;
    return math::SquaredLength(bat - ball) < (isSpecialShot ? kSqrSpecialReach : kSqrReach);
}

bool IsWrongDirection(float shotAngle, Vec3 bat, Vec3 line, bool isDefence) {
    constexpr float kAcross = 4, kBlockWidth = 2, kOutOfReach = 30;
    const float gap = std::abs(std::abs(bat.x) - std::abs(line.x));
    // Angles from 150 to 210 belong to neither side, so such a stroke can't be across the line.
    const bool toLeft = shotAngle >= 0 && shotAngle < 150,
               toRight = shotAngle > 210 && shotAngle < 360;
    const bool across = (toLeft && line.x < bat.x) || (toRight && line.x > bat.x);
    return (across && gap >= kAcross) || math::Distance(bat, line) >= kOutOfReach ||
           (isDefence && gap >= kBlockWidth);
}

}  // namespace game::stroke_contact
