/*
 * Turns events in the fielding clips into moves of the ball, the cameras, the commentary and the
 * match. A catch runs from the ball entering the hand, through a celebration that may toss it, to
 * EndWithWicket, which starts the next ball. The handlers share state through the manager
 * singletons. The controller is looked up once in Awake; apart from AssignBallToFieldersHand and
 * EnableFielderCatchCam, the handlers that use it need it to be there.
 */
#include "game/bowling_fielding/fielding/fielding_animation_manager.h"

#include "engine/animation/clip_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/tween/tween.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/fielders/fielder_animator.h"
#include "game/bowling_fielding/fielders/look_at_manager.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"
#include "game/match/director/match_manager.h"
#include "game/match/match_mode.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentary_manager.h"

namespace game {

namespace {

// Shared by the camera's aim and the ball's last waypoint, so a change moves both.
constexpr float kOverTheHead = 15;
constexpr int kCatchLine = 2;

FieldingManager& Manager() {
    return *FieldingManager::_instance;
}

// Online, the wicket goes to the match as a catch against the striker; otherwise it goes straight
// onto the second innings' score card. BeginNextBall comes last, so that the wicket is recorded
// before play moves on.
void EndWithWicket() {
    MatchManager& match = *MatchManager::Instance;
    if (IsOnlineMode()) {
        match.Wicket(match.battingController->striker->id, WicketType::Caught);
    } else {
        MatchVault::Current().scoreCard->AddScoreForSecondInnings(0, true);
    }
    match.BeginNextBall();
}

}  // namespace

REGISTER(FieldingAnimationManager);

void FieldingAnimationManager::Awake() {
    _controller = node->Get<VEK_FielderController>();
}

void FieldingAnimationManager::AssignBallToFieldersHand() {
    if (_controller) return _controller->AssignBallToFieldersHand();
    const Ref<Node> ball = Manager().cricketBall->node;
    // A tween still running would go on moving the ball after it has been put in the hand.
    tween::Kill(ball);
    ground::PutInHand(*ball, node->FindDescendant("RightGrip"));
}

void FieldingAnimationManager::OnFielderThrowBall() {
    // A ball that has reached the boundary is not thrown by this event; ManuallyThrowBall skips
    // the check.
    if (!Manager().cricketBall->reachedBoundary) ManuallyThrowBall();
}

void FieldingAnimationManager::ManuallyThrowBall() {
    _controller->ThrowBallToStumps();
}

void FieldingAnimationManager::_StartThrowing() {
    _controller->StartThrowToStumps();
}

void FieldingAnimationManager::LookAtBowler() {
    _controller->lookAtManager->SetLookAtBowlerStump();
}

void FieldingAnimationManager::OnFielderCelebrationComplete() {
    if (_controller->didCatchBall) EndWithWicket();
}

void FieldingAnimationManager::OnFielderInstantCelebrationComplete() {
    EndWithWicket();
}

// Sends the ball up from the hand along a celebration path, as a flight that belongs to the
// fielder.
void FieldingAnimationManager::Toss(bool rightHand) {
    const Ref<BallPath> path = Manager().strikeController->FYRLive_GetBallPathForAngle(
        BallpathType::CatchCelebration, BallShotType::Loft);
    const Vec3 hand =
        (rightHand ? _controller->rightHandObj : _controller->leftHandObj)->Position();
    Ball& ball = *Manager().cricketBall;
    // The old motion is ended and the ball taken off its parent first, or it would still be
    // carried along by the hand during the new flight.
    ball.Stop();
    ball.node->SetParent(nullptr);
    // Moves the path to the hand, so that the toss starts where the ball was held.
    path->node->SetPosition(hand);
    ball.FollowBallPath(path, PlayerType::Fielder, hand, false);
    if (rightHand) {
        ball.EnableShadow(false);
        ball.EnableBallShadow(false);
    }
    // There may be no live camera. The aim goes to the path's node, not to the ball.
    if (const Ref<VirtualCamera> live = CameraManager::_instance->CM_Brain->Live())
        live->lookAt = path->node;
}

void FieldingAnimationManager::OnBowlerCatched() {
    // Comes before the early return, because PaceToMeetBall may have changed the speed and it has
    // to go back to normal even when the path is not a bowler's catch.
    _controller->animator->speed = 1;
    const Ref<BallPath> path = Manager().cricketBall->ballPath;
    if (!path || path->ballPathType != BallpathType::BowlerCatch) return;
    _controller->SetBallToFieldersHand();
    CommentaryManager::Instance->PlayComment(CommentTypes::BowlerCatch);
    constexpr float kFade = 0.2f;
    _controller->animator->CrossFade("BowlerCelebrate", kFade);
}

void FieldingAnimationManager::OnBowlerCelebrationStarted() {
    CameraManager::_instance->EnableBowlerCatchCamera();
}

void FieldingAnimationManager::OnBowlerCelebrated() {
    // The ball is reset before EndWithWicket starts the next one.
    node->Get<FielderAnimator>()->ResetBall();
    EndWithWicket();
}

void FieldingAnimationManager::PlayCatchCommentary() {
    CommentaryManager::Instance->PlaySpecificCommentary(CommentTypes::FielderCatch, kCatchLine);
}

void FieldingAnimationManager::EnableFielderCatchCam() {
    // A catch at the rope brings its own camera, and a dropped one is nothing to show off.
    if (_controller && !Manager().isCatchDrop) CameraManager::_instance->EnableCatchCamera();
}

void FieldingAnimationManager::SetCanChangeCatchPositionFalse() {
    Manager().CatchFielder->canUpdateCatchPosition = false;
}

void FieldingAnimationManager::CatchZoomAnimation() {
    CameraManager::_instance->GetFieldingCameraAnimation()->Play("FieldingCameraAnimation");
    // Only this celebration aims the camera above the catcher; for the others the zoom plays with
    // the aim unchanged.
    if (_controller->Animation() != FielderAnimation::FielderCelebration2) return;
    CameraManager::_instance->FieldingCamera->LookAt(
        ground::AtHeight(Manager().CatchFielder->Position(), kOverTheHead));
}

void FieldingAnimationManager::CatchZoomAnimation2() {
    CameraManager::_instance->GetFieldingCameraAnimation()->Play("FieldingCameraAnimation2");
}

void FieldingAnimationManager::WaypointChange() {
    // Measured from the catcher's position at this moment: if he stands at height 0, the flight
    // ends at 15.
    Manager().currBallSplineMove->SetLastWaypoint(Manager().CatchFielder->Position() +
                                                  kUp * kOverTheHead);
}

}  // namespace game
