/*
 * Passes clip events on to the fielder and the bowler, and returns the ball to the bowler's hand.
 * The clip's name decides whether a frame event goes to the dive callback or to the catch
 * callback. When a throw reaches the bowler, the ball is put in his hand first and the result is
 * asked for after a delay.
 */
#include "game/bowling_fielding/fielders/fielder_animator.h"

#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/ground.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"

namespace game {

namespace {

/// These clips throw by an event of their own.
constexpr std::string_view kPickAndThrowClips[] = {"dive_throw_midfield",
                                                   "long_run_pick_ball_throw",
                                                   "run_pick_throw_side", "stand_pick_throw_long"};
constexpr float kResultDelay = 1;

}  // namespace

REGISTER(FielderAnimator);

void FielderAnimator::AnimationClipFrame(std::string animationName) {
    Holds(kPickAndThrowClips, animationName) ? DiveAnimationClipFrame()
                                             : fielder->FielderAnimationFrameReachCallback();
}

void FielderAnimator::DiveAnimationClipFrame() {
    fielder->DiveAnimationClipFrameCallback();
}

void FielderAnimator::ThrowAnimationClipFrame() {
    fielder->FielderThrowAnimationFrameReachCallback();
}

void FielderAnimator::MoveCharacterToTargetPoint() {
    bowler->MovetoBowlPos();
}

void FielderAnimator::ResetBall() {
    // Searched for only when none is set, and kept for later calls.
    if (!ball) ball = FindByType<Ball>();
    ball->Hold();
    ball->RemoveAllDestinations();
    ground::PutInHand(*ball->node, bowler->rightHand);
}

void FielderAnimator::OnBowlerReceive() {
    ResetBall();
    EndBall();
}

void FielderAnimator::EndBall() {
    // Called by its name, so the name must match the method on MatchManager.
    MatchManager::Instance->Invoke("SetBallResult", kResultDelay);
}

}  // namespace game
