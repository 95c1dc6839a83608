#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

// Bends a clip, in time or in space, so that the hand is on the ball when the clip's event puts the
// ball into it.
namespace game {

class BallPath;

inline constexpr std::string_view kBallToHandEvent = "AssignBallToFieldersHand";
inline constexpr std::string_view kBowlerCatchEvent = "OnBowlerCatched";

/// Sets the animator's speed so that a state that starts now has its event as the path ends.
/// Whoever hears the event sets the speed back.
void PaceToMeetBall(Animator& animator, std::string_view state, std::string_view event,
                    const BallPath& path);
/// The same for an event that is that many seconds into its clip.
void PaceToMeetBall(Animator& animator, float eventTime, const BallPath& path);

/// Slides the figure along the ground during what is left of the current state before its event.
/// False when there is no such event to come.
bool ReachFor(Animator& animator, const Node& hand, Vec3 point, std::string_view event);

}  // namespace game
