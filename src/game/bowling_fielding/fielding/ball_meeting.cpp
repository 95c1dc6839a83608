#include "game/bowling_fielding/fielding/ball_meeting.h"


#include "engine/animation/animator.h"
#include "game/batting/ball/ball_path.h"

namespace game {

namespace {
constexpr float kSlowest = 0.15f, kFastest = 4;
}

void PaceToMeetBall(Animator& animator, std::string_view state, std::string_view event, const BallPath& path) {
    const std::optional<float> eventTime = animator.EventTime(state, event);
    if (!eventTime) return;
    const float remaining = std::max(path.GetLastWaypointTarget()->BallArrivalTimeRemaining(), Time::kFixedStep);
    animator.speed = std::clamp(*eventTime / remaining, kSlowest, kFastest);
}

bool ReachFor(Animator& animator, const Node& hand, Vec3 point, std::string_view event) {
    const std::string state = animator.CurrentState();
    const std::optional<float> eventTime = animator.EventTime(state, event);
    if (!eventTime) return false;
    const float now = animator.NormalizedTime(), end = *eventTime / animator.Length(state);
    if (now >= end) return false;
    animator.MatchTarget(point, hand.name, {1, 0, 1}, now, end);
    return true;
}

}  // namespace game
