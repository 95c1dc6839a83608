/*
 * Runs a batsman between the wickets. `Run` sets him off from rest, or turns him for another run
 * when he is close to the end; `CancelRun` sends him back. Both read `destination` as the end he
 * is leaving, and keep where he is heading in `newGoal` and where he would return in `oldGoal`.
 * `MoveToLocation` takes one frame's step.
 */
#include "engine/animation/animator.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/ground.h"
#include "game/foundation/util/utility.h"

namespace game {
namespace {

// Both ranges are squared to match `SqrDistanceTo`: 500 is about 22.4 units, 20000 about 141.4.
constexpr float RERUN_BATSMAN_REACHPOINT_SQR_RANGE = 500;
constexpr float CANCEL_RUN_BATSMAN_CREASE_SQR_RANGE = 20000;

}  // namespace

void Batsman::Run() {
    if (currentState == State::Out || cancelRun || wicket || bodyHit) return;
    const bool again = !destinationReached;
    if (again && !CanReRun()) return;
    if (again) SwapDestinations();

    const BattingController& side = *battingController;
    const RunGoal home = isNonStriker
                             ? RunGoal{side.NonStrikerReachBegin(), side.NonStrikerCreaseBegin()}
                             : RunGoal{side.StrikerReachBegin(), side.StrikerCreaseBegin()};
    const RunGoal away = isNonStriker
                             ? RunGoal{side.NonStrikerReachEnd(), side.NonStrikerCreaseEnd()}
                             : RunGoal{side.StrikerReachEnd(), side.StrikerCreaseEnd()};
    const bool leavesStrikersEnd = destination == Destination::StrikerPoint;
    // For a striker leaving the striker's end this is true == false, so he runs from `home` to
    // `away`; on the way back it is false == false, and he runs home.
    const bool homeward = leavesStrikersEnd == isNonStriker;
    // Copies the crease he was last heading for, so it must come before `newGoal` is replaced.
    oldGoal = {(homeward ? away : home).reachPoint, newGoal.creaseLine};
    newGoal = homeward ? home : away;
    targetStump = leavesStrikersEnd ? StumpLocation::Lower : StumpLocation::Upper;

    // Running counts as having played the ball, even without a stroke.
    ballPlayed = true;
    destinationReached = false;
    currentState = State::Run;
    if (again) battingController->BatsmanReachedCrease();
    animator->Play(again ? RunClips(true).runAgain : RunClips(false).run);
}

const BatsmanClips::Running& Batsman::RunClips(bool turning) const {
    // A turn is named after the way that he was facing.
    return Utility::IsFront(newGoal.reachPoint, node) != turning ? clips.forward : clips.backward;
}

bool Batsman::CanReRun() const {
    return !bodyHit && !wicket &&
           SqrDistanceTo(newGoal.reachPoint) <= RERUN_BATSMAN_REACHPOINT_SQR_RANGE;
}

// The larger distance decides, so he must be within range of both creases at once.
bool Batsman::CanCancelRun() const {
    return currentState == State::Run && !wicket && !cancelRun && !destinationReached &&
           std::max(SqrDistanceTo(oldGoal.creaseLine), SqrDistanceTo(newGoal.creaseLine)) <=
               CANCEL_RUN_BATSMAN_CREASE_SQR_RANGE;
}

void Batsman::CancelRun() {
    if (currentState != State::Run || cancelRun || wicket) return;
    cancelRun = true;
    // Must precede `RunClips`, which compares this goal with the way he faces.
    newGoal = oldGoal;
    targetStump =
        destination == Destination::NonStrikerPoint ? StumpLocation::Lower : StumpLocation::Upper;
    animator->Play(RunClips(true).runBack);
}

void Batsman::IdleFromRun() {
    animator->Play(clips.walkToIdle.state);
}

void Batsman::SwapDestinations() {
    destination = destination == Destination::StrikerPoint ? Destination::NonStrikerPoint
                                                           : Destination::StrikerPoint;
}

void Batsman::RestoreDestination() {
    destination = oldDestination;
    // Makes the next `Run` start from rest and not as a turn.
    destinationReached = true;
}

void Batsman::SetRunningAndDiveSpeed(float run, float dive) {
    runSpeed = run;
    diveSpeed = dive;
}

bool Batsman::MoveToLocation(Vec3 point, float speed) {
    ground::StepTowards(*node, point, speed * Time::Delta());
    return SqrDistanceTo(point) <= 1;
}

}  // namespace game
