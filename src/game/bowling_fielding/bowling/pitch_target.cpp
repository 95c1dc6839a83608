/*
 * Gives spin deliveries the side of the pitch that the node's name asks for, then flips the point
 * if mirrored.
 */
#include "game/bowling_fielding/bowling/pitch_target.h"

#include "engine/core/text.h"

namespace game {

REGISTER(PitchTarget);

Vec3 PitchTarget::PitchFor(BowlingType type, bool mirrored) const {
    Vec3 point = Pitch();
    const auto named = [this](std::string_view part) { return text::Contains(node->name, part); };
    if (IsSpin(type)) {
        if (named("_Off") || named("_Googly")) {
            point.x = -std::abs(point.x);
        } else if (named("_Leg") || named("_Doosra")) {
            point.x = std::abs(point.x);
        }
    }
    // Flips last: "_Off" at x 0.4 becomes -0.4, mirrored 0.4.
    if (mirrored) point.x = -point.x;
    return point;
}

}  // namespace game
