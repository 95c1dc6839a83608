/*
 * Links the stumps and detectors to the match director. For each ball `Ready` restores both sets
 * and disarms the ball detector, `BallDelivered` arms it, and a stroke, a catch by the keeper or
 * its own report disarms it again. A broken set comes in through `StumpHit`, which records the
 * hit, informs the director and starts the bowled sequence. The rest answers questions about where
 * to throw, where to stand and where a delivery is heading.
 */
#include "game/match/stumps/stump_controller.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/foundation/util/utils.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/widedetector.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentary_manager.h"

namespace game {

REGISTER(StumpController);

namespace {

/// Squared: a throw from further away may go wild.
constexpr float kLongThrow = 50000;
constexpr float kCelebrationDelay = 1;

// Squared lengths are compared, so the limit is about 224 units: a throw from 200 away (40000)
// aims true, while one from 250 (62500) goes to a random target if overthrows are enabled.
Vec3 TargetOf(const Stump& stump, Vec3 thrower, bool enableOverthrow) {
    const bool isWild = enableOverthrow &&
                        math::SquaredLength(thrower - stump.BallHitTargetPosition()) > kLongThrow;
    return isWild ? stump.RandomTarget() : stump.BallHitTargetPosition();
}

}  // namespace

void StumpController::Ready() {
    stumpHit = false;
    ballDetector->Reset();
    ballDetector->Enable(false);
    for (const Ref<Stump>& stump : {upperStump, lowerStump}) {
        stump->Enable(true);
        // This also switches on both colliders, undoing what a hit or `EnableStump` left behind.
        stump->Reset();
    }
    wideDetector->Reset();
}

void StumpController::BallPassed() {
    // Disarmed before the director is told, otherwise the detector would report the same ball
    // again in its next `LateUpdate`.
    ballDetector->Enable(false);
    matchManager->BallOutOfPitch();
}

void StumpController::BallDetected() {
    ballDetector->Enable(false);
    matchManager->BallReached();
}

void StumpController::StumpHit(Ref<Stump> stump, Ref<Ball> ball) {
    // The hit is recorded before the director is called, so that it can already read these fields.
    stumpHit = true;
    hittedStump = stump->Location();
    ballStumpHitPosition = ball->node->Position();
    matchManager->StumpHit(stump, ball);

    CommentaryManager::Instance->PlayComment(CommentTypes::Bowled, 0);
    strikeController->PlaySpecialBallpath(ball, BallpathType::Bowled, ballStumpHitPosition);
    battingController->CutSceneStrikerOut();
    // The method is named by a string, so renaming it means changing this line and the `REFLECT`
    // list too.
    Invoke("DelayBowledCelebration", kCelebrationDelay);
    matchManager->mpGameManager->ShowOppoAndPlayerCards(false);
}

void StumpController::DelayBowledCelebration() {
    matchManager->cameraManager->EnableBowlerBowledCamera();
    // Begins a new round once every celebration has been used. The round works on a copy, so the
    // bowling controller's own list stays whole.
    if (NonRecursiveBowlCelebAnim.empty())
        NonRecursiveBowlCelebAnim = bowlingController->BowlingCelebrations;
    Utils::GetNonRecursiveValue(NonRecursiveBowlCelebAnim, [this](int index) {
        bowlingController->bowler->animator->Play(NonRecursiveBowlCelebAnim[index]);
    });
}

void StumpController::EnableStump(StumpLocation location, bool enable, bool enableCollider) {
    Stump& stump = location == StumpLocation::Upper ? *upperStump : *lowerStump;
    stump.Enable(enable);
    // For the lower set, true has no effect here, because `Stump::EnableCollider` keeps that
    // collider off.
    stump.EnableCollider(enableCollider);
}

void StumpController::LBWReplay(bool replaying) {
    // `Reset` switches both colliders on, so it has to come before the `EnableStump` calls, which
    // would otherwise be undone. When the replay ends, the upper collider and the ball detector
    // are on, and the lower collider waits for the next `Reset`.
    upperStump->Reset();
    lowerStump->Reset();
    EnableStump(StumpLocation::Upper, true, !replaying);
    EnableStump(StumpLocation::Lower, !replaying, !replaying);
    ballDetector->Enable(!replaying);
}

Vec3 StumpController::GetUpperStumpTarget(NodeOf thrower, bool enableOverthrow) const {
    return TargetOf(*upperStump, thrower->Position(), enableOverthrow);
}

Vec3 StumpController::GetLowerStumpTarget(NodeOf thrower, bool enableOverthrow) const {
    return TargetOf(*lowerStump, thrower->Position(), enableOverthrow);
}

Vec3 StumpController::StandForStroke(const Stump& stump) const {
    const float angle = strikeController->currentBallpathAngle;
    // An angle of 270 gives the right-hand spot and 90 the left; exactly 0, 180 or 360 also give
    // the left.
    return angle > 180 && angle < 360 ? stump.StumpRightHitPosition()
                                      : stump.StumpLeftHitPosition();
}

Vec3 StumpController::StandForBall(const Stump& stump, Vec3 ballPosition) {
    // The side is kept in a public field as well as used here, which is why this isn't const. An x
    // of 0 counts as left.
    ballHitDirectionLeft = ballPosition.x >= 0;
    return ballHitDirectionLeft ? stump.StumpLeftHitPosition() : stump.StumpRightHitPosition();
}

bool StumpController::IsStumpBall(Vec3 target, Vec3 midStump) const {
    constexpr float kHalfWidth = 3.5f, kHeight = 8.5f;
    // Sideways the distance is from the middle stump, but the height is the target's own y. With
    // the stump at x 0, a target at x 3 and y 8 counts, and one at x 3.5 doesn't. A bouncer never
    // does.
    return !bowlingController->IsBouncerBall() && std::abs(target.x - midStump.x) < kHalfWidth &&
           target.y < kHeight;
}

// The limits are excluded, and the sign of x picks the side: -3 is in the corridor for a
// right-hander only, 3 for a left-hander only.
bool StumpController::IsNickBall(Vec3 target, bool isLeftHand) {
    // The corridor outside the off stump.
    return isLeftHand ? target.x > 2 && target.x < 5 : target.x > -5 && target.x < -1.5f;
}

bool StumpController::IsBallDetectedByCollider() const {
    // This is the wide detector's answer; `ballDetector` has a method of the same name that
    // reports something else.
    return wideDetector->IsBallDetectedByCollider();
}

Vec3 StumpController::GetWideDetectorCollisionPos() const {
    return wideDetector->GetCollisionPos();
}

bool StumpController::IsPosibilyLBW(Ref<Ball> ball, bool isUmpire) const {
    // The striker's hand, the pitch and the impact point are read from the controllers at the time
    // of the call, so the answer holds only for their state at that moment.
    return upperStump->IsPosibilyLBW(battingController->striker->isLeftHand, ball,
                                     bowlingController->pitch, battingController->ballImpactPoint,
                                     isUmpire);
}

}  // namespace game
