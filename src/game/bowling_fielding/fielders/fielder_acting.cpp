
/*
 * Plays out what a fielder does with the ball as coroutines. A stunt or a run to the ball leads to
 * Grab, which puts the ball in his hand; a throw goes through HoldToThrow and ends in Release,
 * which sends the ball along the controller's throw path. Events in the clips enter through the
 * two FrameReach callbacks. The routines share the ball field, so it must be set before a routine
 * that reads it starts. The run-out routines watch the creases frame by frame, and
 * fielderWaitingToStumpHit, set once he gathers the ball at the stumps, decides whether he breaks
 * them or throws.
 */
#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/ground.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/close_ups/fielder_body_camera.h"

namespace game {

// The set pieces of a fielder: stunts, throws to the stumps, run-outs and plain fielding.

namespace {

constexpr auto kRun = "RunCycle";
/// Seconds into their clips.
constexpr float kThrowReleaseTime = 0.5f, kStumpHitTime = 0.35f;
/// How long he waits with the ball for a batsman to leave his ground.
constexpr float kRunOutPatience = 0.35f;
// kShortThrow is a plain distance, unlike the squared reaches below, and a throw from exactly 150
// already counts as a middle one.
constexpr float kShortThrow = 150, kShortThrowTime = 0.5f, kMiddleThrowTime = 1.5f;
constexpr float kTossHeight = 60, kTossTime = 1.1f;
/// Squared distances within which he takes a ball that he chases, and one thrown to the stumps.
constexpr float kChaseReach = 20, kGuardReach = 200;

}  // namespace

// The range is compared with a squared length, so 20 means about 4.5 units and 200 about 14.1.
bool Fielder::SimpleFielderDistanceInRange(Vec3 point, float range) const {
    return math::SquaredLength(ground::Flat(point - node->Position())) < range;
}

void Fielder::TurnInstantTowardsPos(Vec3 point) {
    ground::Face(*node, point);
}

// Within a squared distance of 5, about 2.2 units, he keeps his heading, since the direction to a
// point almost underfoot swings wildly. The factor is held to 1 so that a long frame cannot turn
// him past the point.
void Fielder::TurnTowards(Vec3 point) {
    if (!SimpleFielderDistanceInRange(point, 5))
        ground::Face(*node, point, math::Clamp01(turnSpeed * Time::Delta()));
}

// Makes one frame's step, so callers loop and wait a frame between calls: at speed 70 and a frame
// of 0.02 s he covers 1.4 units.
void Fielder::RunTowards(Vec3 point, float speed) {
    ground::StepTowards(*node, point, speed * Time::Delta());
    Play(kRun);
    TurnTowards(point);
}

// Needs ball to be set. He snaps round to where the ball came from instead of turning over several
// frames, as the ball goes into his hand at once.
void Fielder::Grab() {
    ball->Hold();
    TurnInstantTowardsPos(ball->OriginPosition());
    ground::PutInHand(*ball->node, isLeftHandGrab ? leftHand : rightHand);
}

// Gathers the stunts of this type and picks one at random, or gives nullptr if there is none. The
// result points into fielderStunts, so it lasts only while that list is left unchanged.
const Stunt* Fielder::GetStunt(StuntType stuntType) const {
    std::vector<const Stunt*> matching;
    for (const Stunt& stunt : fielderStunts) {
        if (stunt.stuntType == stuntType) matching.push_back(&stunt);
    }
    return matching.empty() ? nullptr : Random().Pick(matching);
}

// A dynamic stunt runs to the last waypoint first, a fixed one is played where he stands. With
// other picking types only the ball is stored and no routine starts.
void Fielder::DoStuntCatch(Ref<Ball> hit, Ref<BallPath> ballPath, Ref<Fielder> backupFielder) {
    ball = hit;
    const bool runToIt = ballPath->pickingType == PickupAnimType::DynamicStunt;
    if (runToIt || ballPath->pickingType == PickupAnimType::FixedStunt)
        stuntCatchCoroutine = StartRoutine(StuntCatch(ballPath, backupFielder, runToIt));
}

void Fielder::DoStuntDiveWithThrow(Ref<BallPath> ballPath) {
    // Uses the ball stored earlier, so one must have been set. With no backup fielder passed,
    // nobody is told to give up.
    if (ballPath->pickingType == PickupAnimType::FixedStunt) DoStuntCatch(ball, ballPath, nullptr);
}

Routine Fielder::StuntCatch(Ref<BallPath> ballPath, Ref<Fielder> backupFielder, bool runToIt) {
    const Stunt* stunt = GetStunt(ballPath->stunType);
    if (!stunt) co_return;
    const Vec3 target = ballPath->GetLastWaypointPosition();
    while (runToIt && !HasReached(target)) {
        RunTowards(target, maxRunSpeed);
        co_await NextFrame();
    }
    // Read after the run, so that the contact point is taken where he has come to a stop and the
    // ball's path ends there.
    ballPath->SetLastWaypoint(stunt->ballContactPoint->Position());
    if (runToIt) TurnInstantTowardsPos(BallPosition());
    // Starts the clip early enough for hands and ball to meet: a ball due in 1.2 s and a contact
    // 0.4 s into the clip give a wait of 0.8 s. If the result is zero or less, the clip starts at
    // once.
    const float wait =
        ballPath->GetLastWaypointTarget()->BallArrivalTimeRemaining() - stunt->ballContactTime;
    if (wait > 0) co_await Seconds(wait);
    Play(stunt->animation);
    // BackUpBallCoroutine polls this flag, so the backup runs on until the stunt has really begun.
    if (backupFielder) backupFielder->isGiveUpTriggered = true;
}

void Fielder::FielderAnimationFrameReachCallback() {
    Grab();
    isCatchWithReaction = true;
    // The wait is the current clip's length less a second, so a clip of 2.5 s gives 1.5 s.
    postStuntCatchCoroutine =
        StartRoutine(PostStuntCatch(animator->Length(animator->CurrentState()) - 1));
}

Routine Fielder::PostStuntCatch(float wait) {
    co_await Seconds(wait);
    // A count of 0 means that the ball was taken before it pitched, and then there is nothing to
    // throw in. The bowler keeps the ball either way.
    if (ball->groundPitchCount > 0 && !IsBowler())
        ThrowToTarget(GetFielderThrowTargetPosition(), ball);
}

Vec3 Fielder::GetFielderThrowTargetPosition() const {
    const StumpController& stumps = *fielderController->stumpController;
    // The arc wraps through 0: angles of 300 and 90 choose the upper stumps, 130 and 200 the
    // lower.
    const bool strikersEnd = fieldingAngle >= 270 || fieldingAngle < 130;
    return strikersEnd ? stumps.New_GetUpperStumpHitPosition()
                       : stumps.New_GetLowerStumpHitPosition();
}

void Fielder::FielderThrowAnimationFrameReachCallback() {
    // The clip that raised this event already shows the throw, so the routine without an animation
    // is used.
    throwCoroutine = StartRoutine(ThrowWithoutAnim(GetFielderThrowTargetPosition()));
}

void Fielder::ThrowToTarget(Vec3 target, Ref<Ball> held) {
    ball = held;
    // Two throws running together would both hold and release the same ball, so the earlier one is
    // stopped.
    throwCoroutine.Stop();
    throwCoroutine = StartRoutine(Throw(target));
}

// Clears the targets left from the ball's last flight. The ball goes to the right hand whatever
// hand took it, because Release starts the flight from there.
void Fielder::HoldToThrow() {
    ball->Hold();
    ball->RemoveAllDestinations();
    ground::PutInHand(*ball->node, rightHand);
}

// Picks the flight time by distance. With Throw's limits of 300 and 2.25, a target 100 away takes
// 0.5 s, one 200 away 1.5 s, and one 300 or more away 2.25 s. The path belongs to the controller
// and its last waypoint is overwritten by each throw.
void Fielder::Release(Vec3 target, float farFrom, float farReach) {
    // Detached before it flies, as a child node would go on moving with the hand.
    ball->node->SetParent(nullptr);
    ball->EnableTrail(true);
    const Ref<BallPath> path = fielderController->bpThrow;
    const float distance = math::Distance(node->Position(), target);
    BallWaypointTarget& end = *path->GetLastWaypointTarget();
    end.reachTime = distance < kShortThrow ? kShortThrowTime
                    : distance < farFrom   ? kMiddleThrowTime
                                           : farReach;
    end.speed = 1;
    end.SetPosition(target);
    ball->FollowBallPath(path, PlayerType::Fielder, rightHand->Position(), false);
}

void Fielder::PlayThrowBallAnimation(bool longThrow) {
    constexpr float kFieldOfView = 65;
    // Only some of the long throws get the close-up, and none when no body camera is set.
    if (longThrow && fielderBodyCamera && Random().Range(0, 10) <= 4)
        fielderBodyCamera->SetPosition(FielderBodyCamera::CamPosition::back_close, kFieldOfView,
                                       false);
    Play(longThrow ? throwLongAnimationStr : throwShortAnimationStr);
}

Routine Fielder::Throw(Vec3 target) {
    ChangeState(State::Idle);
    HoldToThrow();
    // The clip depends on whether he stands in the ring, not on the distance, which only sets the
    // flight time in Release.
    const bool longThrow = !isInField;
    PlayThrowBallAnimation(longThrow);
    const float release = longThrow ? throwLongAnimationWaitTime : throwShortAnimationWaitTime;
    // Looks one frame ahead. With a frame of 0.02 s the loop ends once 0.02 s or less remain, so
    // the ball leaves just before the mark and not a frame after it.
    for (const double finish = Time::Now() + release; Time::Now() + Time::Delta() < finish;) {
        TurnTowards(target);
        co_await NextFrame();
    }
    // Makes up whatever the gradual turn has left over.
    TurnInstantTowardsPos(target);
    // Leaves the clip before its own event can throw a second time.
    PlayCasualStandAnimation();
    Release(target, 300, 2.25f);
}

// Takes and releases the ball with no turn or clip of its own. Its middle band reaches to 400, so
// a throw from 350 flies for 1.5 s here but for 2.25 s from Throw.
Routine Fielder::ThrowWithoutAnim(Vec3 target) {
    co_await NextFrame();
    HoldToThrow();
    Release(target, 400, 3.5f);
}

void Fielder::FielderThrowBallToStump(Ref<Ball> held, bool enableOverthrow) {
    // Asked for once and shared, so that the throw and the overthrow handling work on the same
    // point.
    const Vec3 target =
        fielderController->stumpController->GetLowerStumpTarget(node, enableOverthrow);
    ThrowToTarget(target, held);
    fielderController->HandleOverThrow(target, this, held);
    fielderController->battingController->BallThrownToStump();
}

Routine Fielder::ReactionThrowUpBall(float waitTime) {
    ChangeState(State::Idle);
    co_await Seconds(waitTime);
    HoldToThrow();
    Play("Appeal");
    co_await Seconds(kThrowReleaseTime);
    ball->node->SetParent(nullptr);
    // The toss goes along his own up axis and so comes to its height straight above him.
    ball->SetDestination(node->Position() + node->Up() * kTossHeight, kTossTime);
    ball->Reset();
    ball->Throw(PlayerType::Fielder);
}

// Whoever is not the keeper gets the lower stumps, which are the bowler's.
Vec3 Fielder::OwnStumpsTarget() const {
    const StumpController& stumps = *fielderController->stumpController;
    return IsKeeper() ? stumps.UpperStumpBallHitTargetPosition()
                      : stumps.LowerStumpBallHitTargetPosition();
}

// A batsman who has only just got in does not count as safe yet, so the loops that wait on this
// end for him as they do for one out of his ground.
bool Fielder::IsSafelyIn(StumpLocation end) const {
    const BattingController& batting = *fielderController->battingController;
    return batting.BatsmanInsideCrease(end) &&
           Time::Now() - batting.BatsmanCreaseEnterTime(end) > MAX_BATSMAN_CREASE_REACH_TIME;
}

void Fielder::CheckRunOut(Ref<Ball> held) {
    if (IsBowler() &&
        !fielderController->battingController->BatsmanInsideCrease(StumpLocation::Lower)) {
        // While this state lasts, PursueTarget turns him to the stumps.
        ChangeState(State::DoStumpHit);
        doQuickRunOutCoroutine = StartRoutine(DoRunOut(held));
    } else if (IsBowler() || IsKeeper()) {
        PlayCasualStandAnimation();
    }
}

Routine Fielder::DoRunOut(Ref<Ball> held) {
    // A bowler who has not gathered the ball at the stumps cannot break them by hand, so he throws
    // at them.
    if (IsBowler() && !fielderWaitingToStumpHit) co_return ThrowToTarget(OwnStumpsTarget(), held);
    if (!IsBowler() && !IsKeeper()) co_return;
    const Ref<Stump> stump = IsKeeper() ? fielderController->stumpController->upperStump
                                        : fielderController->stumpController->lowerStump;
    TurnInstantTowardsPos(stump->Position());
    PlayStumpHitAnimation();
    // Lets the hand reach the stumps in the clip before they are broken.
    co_await Seconds(kStumpHitTime);
    fielderController->HitStump(stump, held);
}

void Fielder::CheckStumpHit(Ref<Ball> held) {
    if (!IsBowler()) return;
    ball = held;
    // The batsman is already home, so he shows his despair, yet the watch below still starts in
    // case the batsman leaves again.
    if (fielderWaitingToStumpHit &&
        fielderController->battingController->BatsmanInsideCrease(OwnEnd()))
        Play("Despair");
    doStumpHitCoroutine.Stop();
    doStumpHitCoroutine = StartRoutine(WatchCrease());
}

Routine Fielder::WatchCrease() {
    while (IsSafelyIn(OwnEnd())) co_await NextFrame();
    // Reached once the batsman is no longer safely in. At the stumps the state makes him break
    // them; from elsewhere he throws.
    fielderWaitingToStumpHit ? ChangeState(State::DoStumpHit)
                             : ThrowToTarget(OwnStumpsTarget(), ball);
}

void Fielder::WaitToRunOut(Ref<Ball> held, bool enableOverThrow) {
    ball = held;
    doRunOutCoroutine.Stop();
    doRunOutCoroutine = StartRoutine(AwaitRunOut(enableOverThrow));
}

// Waiting only delays the throw, which follows in any case: at once if either batsman is not
// safely in, or after 0.35 s if both stay home.
Routine Fielder::AwaitRunOut(bool enableOverThrow) {
    const double limit = Time::Now() + kRunOutPatience;
    while (IsSafelyIn(StumpLocation::Upper) && IsSafelyIn(StumpLocation::Lower) &&
           Time::Now() <= limit)
        co_await NextFrame();
    FielderThrowBallToStump(ball, enableOverThrow);
}

// Meant for the keeper and the bowler, the two who have a spot of their own at the stumps.
Routine Fielder::RunToStumpCoroutine(Ref<Ball> thrown, float runSpeed) {
    ball = thrown;
    StumpController& stumps = *fielderController->stumpController;
    const Vec3 spot = IsKeeper()   ? stumps.New_GetUpperStumpHitPosition()
                      : IsBowler() ? stumps.New_GetLowerStumpHitPosition()
                                   : Vec3();
    while (!HasReached(spot)) {
        RunTowards(spot, runSpeed);
        co_await NextFrame();
    }
    Play("stand_idle");
    (IsBowler() ? stumps.lowerStumpGaurd : stumps.upperStumpGaurd) = this;
    while (!SimpleFielderDistanceInRange(BallPosition(), kGuardReach)) {
        // Called off before the ball came, he leaves the flag below unset and does not touch the
        // ball.
        if (isGiveUpTriggered) co_return;
        TurnTowards(BallPosition());
        co_await NextFrame();
    }
    // Tells DoRunOut and WatchCrease that he can break the stumps by hand.
    fielderWaitingToStumpHit = true;
    Grab();
}

Routine Fielder::PickUpBallCoroutine(Ref<Ball> hit, Ref<BallPath> ballPath,
                                     Ref<Fielder> backupFielder) {
    using enum BallpathType;
    ball = hit;
    const BallpathType type = ballPath->ballPathType;
    const Vec3 target = ballPath->GetLastWaypointPosition();
    if (type != Catch && ballPath->ballPathDestination == BallpathDestination::Outfield &&
        ballPath->ballBehaviour == Ballpathbehaviour::Rolling)
        co_await Seconds(0.5f);

    // Noted before he moves, because it later decides how he meets the ball and whether the backup
    // is called off.
    const bool wasThere = HasReached(target);
    float speed = minRunSpeed;
    while (!HasReached(target)) {
        constexpr float kSprintSpeed = 70;
        const bool behindTheBall =
            ground::Distance(node->Position(), target) > ground::Distance(BallPosition(), target);
        // He hurries only if the ball would beat him there. If he is 50 from the target and the
        // ball 40, he runs at maxRunSpeed; if he is 30 away, at minRunSpeed. A catch is run at 70
        // in either case.
        speed = type == Catch ? kSprintSpeed : behindTheBall ? maxRunSpeed : minRunSpeed;
        RunTowards(target, speed);
        co_await NextFrame();
    }
    if (!wasThere && backupFielder) backupFielder->SimpleGiveUp();

    // Someone who was already in place skips the next loop for the remaining path types and goes
    // straight to the pick-up.
    const bool mustReachIt =
        !wasThere || type == Dot || type == Double || type == Catch || type == Defense;
    while (mustReachIt && !(wasThere ? SimpleFielderDistanceInRange(BallPosition(), kChaseReach)
                                     : HasReached(BallPosition()))) {
        // Having run under a catch, he stands and watches it come down. Otherwise he goes to meet
        // the ball at the last speed used, which is minRunSpeed if he never had to run.
        wasThere || type != Catch ? RunTowards(BallPosition(), speed) : TurnTowards(BallPosition());
        co_await NextFrame();
    }
    SimpleCatchAniation(hit, ballPath);
}

Routine Fielder::BackUpBallCoroutine(Ref<Ball> hit, Ref<BallPath> ballPath) {
    ball = hit;
    // Cleared before the waits below, so a call to give up that comes during them still counts.
    isGiveUpTriggered = false;
    const Vec3 target = ballPath->GetBackupPointPos();
    if (ballPath->ballPathDestination == BallpathDestination::Boundary &&
        fieldPos == FieldPosition::Outfield)
        co_await Seconds(1.75f);
    if (ballPath->ballPathDestination == BallpathDestination::Outfield &&
        ballPath->ballBehaviour == Ballpathbehaviour::Rolling)
        co_await Seconds(3.5f);
    // Already in place, he only turns to the ball and plays no halting clip.
    if (HasReached(target)) co_return TurnInstantTowardsPos(BallPosition());

    while (!HasReached(target) && !isGiveUpTriggered) {
        constexpr float kAmbleSpeed = 20;
        RunTowards(target, ground::Distance(node->Position(), target) >
                                   ground::Distance(BallPosition(), target)
                               ? minRunSpeed
                               : kAmbleSpeed);
        co_await NextFrame();
    }
    if (!isGiveUpTriggered) {
        // The clip carries him to a halt.
        PlayGiveUpAnimation();
        co_await Seconds(0.5f);
        co_return TurnInstantTowardsPos(BallPosition());
    }
    // Told that another has it: he drifts on a little, watching the ball.
    PlayGiveUpAnimation();
    constexpr float kDriftSpeed = 30, kDriftRate = 1.1f;
    // Lasts 1 / 1.1, about 0.9 s, which at 30 a second is a drift of some 27 units at most.
    for (float drift = 0; drift < 1; drift += Time::Delta() * kDriftRate) {
        ground::StepTowards(*node, target, kDriftSpeed * Time::Delta());
        TurnTowards(BallPosition());
        co_await NextFrame();
    }
}

void Fielder::SimpleCatchAniation(Ref<Ball> hit, Ref<BallPath> ballPath) {
    ball = hit;
    switch (ballPath->pickingType) {
        case PickupAnimType::Stomach: PlayBodyCatchAnimation(); break;
        case PickupAnimType::Chest: PlayFaceCatchAnimation(); break;
        // The list needs at least one clip, as at(0) reads its first entry. Only this branch turns
        // him before the ball is taken.
        default: TurnInstantTowardsPos(hit->Position()); Play(ballLongPickUpAnimationsStr.at(0));
    }
    SimpleCatch(hit, 1, ballPath);
}

// Also used by AcquireTarget, which reads the wait time right after this call, so the clip and its
// time are set together.
void Fielder::PlayBodyCatchAnimation() {
    Play(longFielderCatchAnimationStr);
    animationWaitTime = chase.longFielderCatchAnimationWaitTime;
    grabPoint = bodyCatchGrabPoint;
}

void Fielder::PlayFaceCatchAnimation() {
    Play(belowHeadCatchAnimationStr);
    animationWaitTime = chase.belowHeadCatchAnimationWaitTime;
    grabPoint = faceCatchGrabPoint;
}

void Fielder::PlayStumpHitAnimation() {
    constexpr float kFade = 0.5f;
    animator->CrossFade(stumpHitAnimationStr, kFade);
}

void Fielder::PlayGiveUpAnimation() {
    constexpr float kFade = 0.5f;
    animator->CrossFade(giveUpAnimationStr, kFade);
}

void Fielder::PlaySitAndPickupAnimation() {
    Play("ReadyToPick");
    grabPoint = pickUpGrabPoint;
    // Takes the ball stored earlier. With no path given, only his field position can make the
    // pick-up count as deep.
    SimpleCatch(ball, 1, nullptr);
}

void Fielder::SimpleCatch(Ref<Ball> hit, float waitTime, Ref<BallPath> ballPath) {
    ball = hit;
    simpleCatchCoroutine = StartRoutine(FinishSimpleCatch(waitTime, ballPath));
}

Routine Fielder::FinishSimpleCatch(float waitTime, Ref<BallPath> ballPath) {
    Grab();
    co_await Seconds(waitTime);
    // A ball caught before it pitched ends here, as does one taken by the bowler or the keeper:
    // neither a throw nor the next ball follows.
    if (ball->groundPitchCount <= 0 || IsBowler() || IsKeeper()) co_return;
    // A ring fielder who chased the ball to the outfield counts as deep too.
    const bool deep = fieldPos == FieldPosition::Outfield ||
                      (ballPath && ballPath->ballPathDestination == BallpathDestination::Outfield);
    if (deep || fielderController->IsBatsmanRunning())
        co_return ThrowToTarget(GetFielderThrowTargetPosition(), ball);
    // With the usual wait of 1 s, the next ball is asked for about 2 s after the grab.
    co_await Seconds(1);
    fielderController->BeginNextBall();
}

void Fielder::SimpleGiveUp() {
    // Stopped first, or the old run would go on moving him against the walk-off.
    StopFielderCoroutines();
    simpleGiveUpCoroutine = StartRoutine(WalkOffGiveUp());
}

Routine Fielder::WalkOffGiveUp() {
    constexpr float kDrift = 3, kFade = 0.5f;
    // Fixed once at the start, so he walks 3 units and stops; taken afresh each frame it would
    // keep moving ahead of him.
    const Vec3 target = node->Position() + node->Forward() * kDrift;
    animator->CrossFade("stand_idle", kFade);
    while (!HasReached(target)) {
        ground::StepTowards(*node, target, giveupSpeed * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace game
