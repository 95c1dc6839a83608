/*
 * Looks up when a clip's event falls and fits the clip to the ball, either by scaling the playback
 * speed or by matching the hand to a point between now and the event.
 */
#include "game/bowling_fielding/fielding/ball_meeting.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball_path.h"

namespace game {

namespace {
constexpr float kSlowest = 0.15f, kFastest = 4;
}

void PaceToMeetBall(Animator& animator, std::string_view state, std::string_view event,
                    const BallPath& path) {
    // A state without the event leaves the speed as it was.
    if (const auto eventTime = animator.EventTime(state, event))
        PaceToMeetBall(animator, *eventTime, path);
}

void PaceToMeetBall(Animator& animator, float eventTime, const BallPath& path) {
    // The clip will be advanced by the whole of this frame, which the clock has counted already.
    const float frame = Time::RealDelta() * Time::Scale();
    const float remaining = path.GetLastWaypointTarget()->BallArrivalTimeRemaining() + frame;
    // An event 0.6 s in with 0.3 s of flight left plays at speed 2. The floor of one fixed step
    // keeps a ball that has already arrived from dividing by zero or turning the speed negative.
    animator.speed =
        std::clamp(eventTime / std::max(remaining, Time::kFixedStep), kSlowest, kFastest);
}

bool ReachFor(Animator& animator, const Node& hand, Vec3 point, std::string_view event) {
    const std::string state = animator.CurrentState();
    const std::optional<float> eventTime = animator.EventTime(state, event);
    if (!eventTime) return false;
    // The event time is in seconds but the window is in shares of the clip: 0.5 s into a 2 s state
    // ends it at 0.25.
    const float now = animator.NormalizedTime(), end = *eventTime / animator.Length(state);
    if (now >= end) return false;
    animator.MatchTarget(point, hand.name, {1, 0, 1}, now, end);
    return true;
}

}  // namespace game
