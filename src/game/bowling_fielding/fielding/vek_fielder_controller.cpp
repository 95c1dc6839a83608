/*
 * Drives one fielder, or the bowler, from the stroke to the ball in hand. StartFielding binds the
 * ball's path and chooses a target, and MoveFielderTowardsBallPoint sets him running.
 * FieldingUpdate, meant to run once a frame, then steps him until Arrive swaps
 * `canMoveTowardsBall` for `checkForBallPick`, under which he waits, picks up, lunges or resumes
 * the chase. PickUp, Lunge and StopMoving clear both flags through EndRun. Path, speed and
 * playable radius come from the shared manager, which he also tells when the others should stop.
 */
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/fielders/jerseys.h"
#include "game/bowling_fielding/fielders/look_at_manager.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/ground.h"
#include "game/foundation/util/utils.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"

namespace game {

namespace {

using enum FielderAnimation;

constexpr float kOutfieldFrom = 450;
constexpr int kCelebrations = 7;
constexpr float kCatchCameraFieldOfView = 60;
constexpr float kFade = 0.15f;
/// Shares of the way that he turns in a second.
constexpr float kTurnSlowly = 5, kTurnOnTheRun = 25;
/// He faces away from the pitch while within this many degrees of doing so squarely.
constexpr float kAwayAngle = 120;

// How near the ball, or the end of its path, each move starts.
constexpr float kBowlerArrival = 4, kBowlerPickRange = 6, kPickRange = 3, kReadyRange = 50;
constexpr float kSlideRange = 20, kSideRunRange = 8, kOneHandRange = 15, kRunningPickRange = 20;
constexpr float kDiveRange = 20, kLoftDiveRange = 150, kLeapRange = 50;
/// A ball that lies farther off than this is not picked up from where he stands.
constexpr float kArmsReach = 8;
/// An out-fielder comes in, at this speed, to a stroke that is this far from the middle.
constexpr float kAttackSpeed = 35, kAttackFrom = 300;
/// Only a ball this near the rope is slid at.
constexpr float kSlideFrom = 600;
/// A single shorter than this is picked up with one hand.
constexpr float kShortSingle = 350;
/// From the start of a running pick-up to the hand on the ball.
constexpr float kPickSeconds = 0.35f;

}  // namespace

REGISTER(VEK_FielderController);

Ball& VEK_FielderController::TheBall() const {
    return *_fieldingManager->cricketBall;
}

Vec3 VEK_FielderController::BallPosition() const {
    return TheBall().Position();
}

// Estimates where the ball will be when his hand gets there, so that a pick-up can start early. At
// a speed of 100 the ball is moved on by 35 units, straight towards the end of its path and not
// beyond it. A still ball gives its present position.
Vec3 VEK_FielderController::BallPositionAtPick() const {
    const Vec3 end = currBallSplineMove->GetLastWaypointPosition();
    return math::MoveTowards(BallPosition(), end, math::Length(ballVelocity) * kPickSeconds);
}

// Measured from the origin: a fielder at (-229, 595) is about 637 out and counts as an
// out-fielder, while one at (-269, 206) is about 339 out and does not.
bool VEK_FielderController::IsFielderOutFielder() const {
    return math::Length(Position()) > kOutfieldFrom;
}

bool VEK_FielderController::IsBoundaryBall() const {
    const BallpathType type = _fieldingManager->_currBallPathType;
    return type == BallpathType::Four || type == BallpathType::Sixer ||
           type == BallpathType::FuserBoundaryCatchPath;
}

// Compares distances from the start of the path, so the ball counts as passed even when it went by
// far to one side. The path must have at least one point.
bool VEK_FielderController::HasBallPassed() const {
    const Vec3 bat = _fieldingManager->currPathPointList.front();
    return ground::Distance(Position(), bat) < ground::Distance(BallPosition(), bat);
}

bool VEK_FielderController::IsFielderFrontOfBall() const {
    constexpr float kMargin = 20;
    const Vec3 bat = _fieldingManager->currPathPointList.front();
    // With the ball 300 from the bat, a fielder at 321 is in front of it and one at 320 is not.
    return math::Distance(BallPosition(), bat) < math::Distance(Position(), bat) - kMargin;
}

bool VEK_FielderController::IsBallAcrossHisPath() const {
    constexpr float kAcross = 80;
    // Once FollowBall has seen the ball pass him, this stays false until ResetFielder, which rules
    // out a dive or leap at a ball already gone.
    return !crossBallOnce && math::Angle(node->Forward(), BallPosition()) >= kAcross;
}

bool VEK_FielderController::IsBallOnHisRight() const {
    return node->InverseTransformPoint(BallPosition()).x > 0;
}

FielderAnimation VEK_FielderController::Animation() const {
    return static_cast<FielderAnimation>(animator->GetInteger(kFielderAnimationParameter));
}

void VEK_FielderController::SetAnimation(FielderAnimation value) {
    // Undoes the playback rate that RunAndPick sets, so that the next move doesn't play at running
    // pace.
    animator->speed = 1;
    animator->SetInteger(kFielderAnimationParameter, static_cast<int>(value));
}

void VEK_FielderController::Watch(Vec3 point, float speed) {
    lookAtManager->SetLookAtPosition(point, true, speed / LookAtManager::kSpeedFactor);
}

void VEK_FielderController::ResetFielder() {
    canMoveTowardsBall = checkForBallPick = movedForCurrBall = isWaitingToPickBall = false;
    crossBallOnce = forcedWait = didCatchBall = isReaching = false;
    PickBallAfterCatchMiss = isCatchMiss = isDiveCatchMiss = false;
    canUpdateCatchPosition = CanCatchBall = true;
    // The camera is shared, so resetting any one fielder restores its field of view.
    CameraManager::_instance->FieldingCamera->Get<Camera>()->fieldOfView = kCatchCameraFieldOfView;
    lookAtManager->StopLookAt();
    SetAnimation(Idle);
    // The bowler is neither turned to the batsman nor restarted in the idle state.
    if (isBowler) return;
    ground::Face(*node, _fieldingManager->batsman->Position());
    animator->PlayFrom("idle");
}

void VEK_FielderController::StartFielding() {
    FieldingManager& manager = *_fieldingManager;
    currBallSplineMove = manager.currBallSplineMove;
    // Without this, the first velocity in FieldingUpdate would include the ball's jump from where
    // it was last seen.
    lastBallPosition = BallPosition();
    // Taken once, so he keeps his role for the stroke even if the chase carries him across the
    // boundary between in-field and out-field.
    IsOutField = IsFielderOutFielder();
    setInitialTargetMovePoint();

    // No celebration comes twice before all have been seen.
    std::vector<int>& unused = manager.NonRecursiveFielderCelbIndexList;
    // The list belongs to the manager, so all fielders draw on the same indices, 0 to 6.
    if (unused.empty()) {
        for (int i = 0; i < kCelebrations; ++i) unused.push_back(i);
    }
    if (currBallSplineMove->ballPathType == BallpathType::FielderCatch)
        celebrationIndex = Utils::GetNonRecursiveValue(unused);
    const Vec3 end = currBallSplineMove->GetLastWaypointPosition();
    // This too is a single value on the manager: if two fielders start, the later one's stands.
    manager.CatchAnimationDistance = manager.CatchTime(*this, end.x, end.z);
}

// The target takes his own height, so that the run stays level and the distance left can reach
// zero.
void VEK_FielderController::SetTarget(Vec3 point) {
    moveEndPosition = ground::AtHeight(point, Position().y);
}

void VEK_FielderController::setInitialTargetMovePoint() {
    if (isBowler) return SetTarget(currBallSplineMove->GetLastWaypointPosition());
    const FieldingManager& manager = *_fieldingManager;
    const bool groundThree = currBallSplineMove->ballPathShotType == BallShotType::Stroke &&
                             manager._currBallPathType == BallpathType::Triple;
    const float radius = manager.PlayableRadius(), depth = math::Length(Position());
    Vec3 target;
    // He heads for the last path point inside the playable radius. On a triple along the ground he
    // stops the search at the first point deeper than himself: at depth 500, with points at 300,
    // 450 and 560, he goes to 560 and `forcedWait` is set. That flag must be clear on entry, as
    // ResetFielder leaves it, or the loop is skipped.
    for (size_t i = 2; i < manager.currPathPointList.size() && !forcedWait; ++i) {
        const Vec3 point = manager.currPathPointList[i];
        forcedWait = groundThree && math::Length(point) > depth;
        if (forcedWait || math::Length(point) <= radius) target = point;
    }
    SetTarget(target);
}

void VEK_FielderController::MoveFielderTowardsBallPoint() {
    canMoveTowardsBall = movedForCurrBall = true;
    checkForBallPick = isWaitingToPickBall = false;
    if (!isBowler) return SetAnimation(Run);
    // The bowler's own movement has to end before he chases. His run is started by state name, not
    // through the fielder parameter.
    BowlingController::_instance->StopMoveBowler();
    animator->CrossFade("RunCycle", kFade);
}

void VEK_FielderController::ResumeChase() {
    SetTarget(BallPosition());
    MoveFielderTowardsBallPoint();
}

// ResumeChase comes last, so that the ball's present place replaces any target set before it.
void VEK_FielderController::TakeOverChase() {
    _fieldingManager->SetTargetFielderToMove({this}, _fieldingManager->_currBallPathType);
    currBallSplineMove = TheBall().ballPath;
    ResumeChase();
}

void VEK_FielderController::EndRun() {
    canMoveTowardsBall = checkForBallPick = isWaitingToPickBall = false;
    lookAtManager->StopLookAt();
}

void VEK_FielderController::StopMoving() {
    EndRun();
    isBowler ? animator->CrossFade("bw_idle_stand", kFade) : SetAnimation(RunToStop);
}

void VEK_FielderController::FieldingUpdate() {
    if (StumpController::Instance->stumpHit) return _fieldingManager->StopAllFielderMoving();
    // The exchange returns last frame's position while storing this one: 2 units in 0.02 seconds
    // is a velocity of 100.
    ballVelocity =
        (BallPosition() - std::exchange(lastBallPosition, BallPosition())) / Time::Delta();
    const Vec3 outward = Position() - StumpController::Instance->upperStump->Position();
    currDirection = math::Angle(node->Forward(), outward) <= kAwayAngle
                        ? MovingDirection::AwayFromThePitch
                        : MovingDirection::TowardsThePitch;

    // The order matters. A dropped ball overrides everything, and ShouldRunAndPick accepts either
    // running flag, so it has to be asked before the two plain branches or it would never be
    // reached.
    if (PickBallAfterCatchMiss) {
        ChaseDroppedBall();
    } else if (ShouldRunAndPick()) {
        RunAndPick();
    } else if (canMoveTowardsBall) {
        OnMoveTowardsBall();
    } else if (checkForBallPick) {
        CheckForBallPicking();
    } else if (Animation() == Catch_UpperHand && !TheBall().IsBallMoving() &&
               !animator->IsInTransition()) {
        PlayFielderCatchCelebration();
    }
}

void VEK_FielderController::ChaseDroppedBall() {
    Watch(BallPosition(), kTurnOnTheRun);
    ground::StepTowards(*node, BallPosition(), _fieldingManager->fielderSpeed * Time::Delta());
    if (DistanceToBall() > kOneHandRange) return;
    TheBall().Stop();
    // EndRun leaves this flag alone. If it stayed set, the pick-up would start again every frame.
    PickBallAfterCatchMiss = false;
    PickUp(Pick_Moving);
}

// Limits the early pick-up to an out-fielder who faces the pitch, with the ball at least 300 from
// the middle. Singles, boundaries, lofted shots and the bowler keep to the ordinary chase.
bool VEK_FielderController::ShouldRunAndPick() const {
    const FieldingManager& manager = *_fieldingManager;
    return (canMoveTowardsBall || checkForBallPick) && !isBowler && IsOutField && !IsFacingAway() &&
           !IsBoundaryBall() && manager._currBallPathType != BallpathType::Single &&
           manager.battingJoystickPad->shotType != ShotType::Loft &&
           math::Length(BallPosition()) >= kAttackFrom;
}

void VEK_FielderController::RunAndPick() {
    if (math::Distance(Position(), BallPositionAtPick()) <= kRunningPickRange) {
        _fieldingManager->strikeController->ConvertedTriple = false;
        return PickUp(Pick_Moving);
    }
    // Until he reaches his target he runs as in any chase; only after Arrive does he come in at
    // kAttackSpeed.
    if (canMoveTowardsBall) return OnMoveTowardsBall();
    // He was there first, and comes in to meet it.
    Watch(BallPosition(), kTurnOnTheRun);
    ground::StepTowards(*node, BallPosition(), kAttackSpeed * Time::Delta());
    SetAnimation(Run);
    // Has to follow SetAnimation, which puts the rate back to 1. If the normal speed were 25, the
    // run would play at 1.4 times its rate, to match the quicker steps.
    animator->speed = kAttackSpeed / _fieldingManager->fielderSpeed;
}

void VEK_FielderController::OnMoveTowardsBall() {
    Watch(moveEndPosition, kTurnOnTheRun);
    ground::StepTowards(*node, moveEndPosition, _fieldingManager->fielderSpeed * Time::Delta());
    // A move that has begun ends the frame here. Going on could reach Arrive, which would set
    // `checkForBallPick` again in the middle of a pick-up.
    if (!isBowler && !IsBoundaryBall() && (TrySlide() || TryPickOnTheRun())) return;
    // This may move the target, so the distance left is measured afterwards.
    FollowBall();

    const float left = ground::Distance(Position(), moveEndPosition);
    if (_fieldingManager->_currBallPathType == BallpathType::Four && IsBallAcrossHisPath() &&
        left <= kDiveRange && DistanceToBall() <= kLoftDiveRange) {
        return Lunge(Catch_Dive);
    }
    // A fielder has to stand on his target, while the bowler stops within 4 units of it.
    if (left <= (isBowler ? kBowlerArrival : 0)) Arrive();
}

// Meant for an in-fielder who has chased the ball more than 600 from the middle. The ball must not
// be well short of him, and its predicted place must be within 20.
bool VEK_FielderController::TrySlide() {
    if (IsOutField || IsFielderFrontOfBall() || math::Length(BallPosition()) <= kSlideFrom)
        return false;
    if (math::Distance(Position(), BallPositionAtPick()) > kSlideRange) return false;
    PickUp(Pick_Sliding);
    return true;
}

bool VEK_FielderController::TryPickOnTheRun() {
    const Vec3 end = currBallSplineMove->GetLastWaypointPosition();
    const float toEnd = math::Distance(Position(), end);
    const bool chasingToTheEnd = IsFacingAway() && toEnd > 2;
    // An out-fielder running outwards takes it from the side when he is more than 2 and at most 8
    // from the path's end and the ball is within 20 of that end.
    if (chasingToTheEnd && IsOutField && toEnd <= kSideRunRange &&
        math::Distance(BallPosition(), end) <= kRunningPickRange) {
        PickUp(IsBallOnHisRight() ? Pick_Side_Run : Pick_Side_Run_L);
        return true;
    }
    // An in-fielder uses one hand only for a ball that has stopped at the end of a short single.
    if (chasingToTheEnd && !IsOutField && toEnd <= kOneHandRange && !TheBall().IsBallMoving() &&
        _fieldingManager->_currBallPathType == BallpathType::Single &&
        math::Distance(_fieldingManager->currPathPointList.front(), end) < kShortSingle) {
        PickUp(IsBallOnHisRight() ? Pick_One_Hand_R : Pick_One_Hand_L);
        return true;
    }
    // A ball that is slower than he is need not have stopped.
    if (math::Length(ballVelocity) > _fieldingManager->fielderSpeed) return false;
    // The ball is stopped only once the manager accepts a move; otherwise it rolls on and the
    // chase continues.
    if (!_fieldingManager->CheckPlayableAnimations(*this, BallPosition())) return false;
    TheBall().Stop();
    return true;
}

// Keeps the planned target until the ball has passed him or stopped; for the bowler, only a
// stopped ball counts. From then on he makes for the ball itself. With a radius of 650, a ball 700
// out puts the target at 650 in the same direction.
void VEK_FielderController::FollowBall() {
    const bool passed = !isBowler && HasBallPassed();
    crossBallOnce = crossBallOnce || passed;
    // Nobody follows it over the rope.
    if (passed || !TheBall().IsBallMoving())
        SetTarget(
            math::ClampLength(ground::Flat(BallPosition()), _fieldingManager->PlayableRadius()));
}

void VEK_FielderController::Arrive() {
    canMoveTowardsBall = false;
    checkForBallPick = true;
    isBowler ? animator->CrossFade("bw_idle_stand", kFade) : SetAnimation(Idle);
    constexpr float kWellAhead = 100;
    const Vec3 bat = _fieldingManager->currPathPointList.front();
    // With the ball 390 from the bat and him at 500, he is more than 100 beyond it, so the other
    // chasers are called off.
    if (math::Distance(Position(), bat) > math::Distance(BallPosition(), bat) + kWellAhead)
        _fieldingManager->StopAllFielderMovingExcept(this);
}

void VEK_FielderController::CheckForBallPicking() {
    Watch(BallPosition(), 2 * kTurnSlowly);
    if (IsBoundaryBall()) return TryToStopLoftedFour();
    // Only his own position is flattened, so the ball's height adds to the gap.
    const float gap = math::Distance(ground::Flat(Position()), BallPosition());
    const bool moving = TheBall().IsBallMoving();
    // A still ball may be farther off than a moving one: at a gap of 5, a fielder picks it up if
    // it has stopped but lets it come on if it is rolling.
    if (gap <= (isBowler ? kBowlerPickRange : kPickRange) || (!moving && gap <= kArmsReach))
        return Pick();
    // A ball that stopped out of reach, or went past a fielder, sends him running again. The
    // bowler does not turn after a ball that is still moving.
    if (!moving || (!isBowler && HasBallPassed() && gap > kArmsReach)) return ResumeChase();

    const float readyRange =
        forcedWait ? std::max(kReadyRange, currBallSplineMove->ballVelocity * kReadyRange)
                   : kReadyRange;
    if (!isBowler && !isWaitingToPickBall && !crossBallOnce && gap <= readyRange &&
        IsFielderFrontOfBall())
        ReadyHimself();
}

void VEK_FielderController::TryToStopLoftedFour() {
    const BallPath& path = *currBallSplineMove;
    if (path.ballPathShotType != BallShotType::Loft || path.ballPathType != BallpathType::Four ||
        !IsBallAcrossHisPath())
        return;
    constexpr float kFarFromTheBounce = 110;
    // Well away from the bounce, he dives once the ball is within 150. Nearer than 110 to it, he
    // waits until the ball is within 50 and leaps.
    if (math::Distance(path.getWayPointTargetAtPosition(1), Position()) >= kFarFromTheBounce &&
        DistanceToBall() <= kLoftDiveRange) {
        Lunge(Catch_Dive);
    } else if (DistanceToBall() <= kLeapRange) {
        Lunge(Catch_Jump);
    }
}

// Ending the run first keeps FieldingUpdate from choosing another move on the next frame. Unlike
// PickUp, this neither turns him to the ball nor claims it from the others.
void VEK_FielderController::Lunge(FielderAnimation lunge) {
    EndRun();
    SetAnimation(lunge);
}

void VEK_FielderController::ReadyHimself() {
    // Keeps this from repeating each frame. `checkForBallPick` stays set, so the pick-up itself
    // still follows.
    isWaitingToPickBall = true;
    SetAnimation(ReadyToPick);
    _fieldingManager->StopAllFielderMovingExcept(this);
}

void VEK_FielderController::Pick() {
    // Stopped first, so that PickUp turns him to where the ball will stay.
    TheBall().Stop();
    PickUp(IsFacingAway() ? Pick_Idle_Ball : Pick_BallComing_1);
}

// The common end of the pick-ups started here: he stops running, the manager leaves the ball to
// him, and he turns to it. The bowler has a single pick-up state, so `pick` is ignored for him.
void VEK_FielderController::PickUp(FielderAnimation pick) {
    EndRun();
    _fieldingManager->LeaveBallTo(*this);
    isReaching = true;
    ground::Face(*node, BallPosition());
    isBowler ? animator->CrossFade("kp_pick_ball", kFade) : SetAnimation(pick);
}

void VEK_FielderController::PlayFielderReadyForCatch() {
    SetAnimation(Ready_Catch);
}

void VEK_FielderController::SetJersey(const Asset<Material>& material) {
    jerseys::Apply(costumeRenderer, material);
}

void VEK_FielderController::MarkOnMiniMap(bool hasCard) {
    // A fielder without a marker is skipped.
    if (FielderMinimap) FielderMinimap->color = hasCard ? NftFielderColor : NonNftFielderColor;
}

}  // namespace game
