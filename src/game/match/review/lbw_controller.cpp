/*
 * Replays a leg-before appeal in two phases. ShowVirtualReplay copies the facts of the last ball,
 * clears the stage and bowls it again in slow motion, while FixedUpdate watches for the ball to
 * pass the two recorded points. When the ball reaches the stumps, BallReachedStump gives the third
 * answer and starts a routine that tours the other views and restores the stage. The trackBall
 * flag and the visibility of the two markers hold the state between these steps.
 */
#include "game/match/review/lbw_controller.h"

#include "engine/render/line_renderer.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/review/lbw_camera.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"

namespace game {

REGISTER(LBWController);

namespace {

constexpr float kSlowMotion = 0.25f, kViewSeconds = 2;
/// Squared.
constexpr float kMarkerReach = 2;

}  // namespace

void LBWController::ShowVirtualReplay() {
    const MatchManager& match = *matchManager;
    // Copied before the ball is bowled again, so the markers are tested against the original
    // delivery whatever the new one does to the controllers.
    pitch = match.bowlingController->pitch;
    impactPoint = match.battingController->ballImpactPoint;
    isLeftHandBatsman = match.battingController->striker->isLeftHand;
    SetStage(true);
    match.cameraManager->EnableLBWCamera();
    ShowView(frontView);
    Time::SetScale(kSlowMotion);
    // Last, because the ball must find the camera, the trace and the markers ready.
    match.bowlingController->RebowlLastBall(kSlowMotion);
}

// Serves both ways: everything switched off or on for the replay is reversed by the same call with
// false, so a new item on the stage belongs here.
void LBWController::SetStage(bool replaying) {
    const MatchManager& match = *matchManager;
    match.battingController->Enable(!replaying);
    match.fielderController->Enable(!replaying);
    match.bowlingController->bowler->SetActive(!replaying);
    match.stumpController->LBWReplay(replaying);
    match.ball->EnableTrail(!replaying);
    match.ball->EnableBallIndicator(!replaying);
    match.ball->SetTraceRouteRenderer(ballTraceRenderer);
    match.ball->EnableTraceRoute(replaying);
    match.ball->SetTraceRouteEndPoint(replaying ? stumpPosition : nullptr,
                                      WhileAlive(this, &LBWController::BallReachedStump));
    // Hidden in both directions, since PlaceMarker takes a visible marker as one already placed
    // and would skip it in the next replay.
    pitchPointer->SetActive(false);
    poiPointer->SetActive(false);
    trackBall = replaying;
}

void LBWController::ShowView(const View& view) const {
    matchManager->cameraManager->lbwCamera->SetView(view.position, view.lookAt, view.fov,
                                                    view.showLines);
}

bool LBWController::PlaceMarker(const Ref<Node>& marker, Vec3 point) const {
    const Vec3 ball = matchManager->ball->node->Position();
    // Returns true once per replay for each marker, so its answer is given a single time. The
    // distance is compared squared: a ball 1 unit off on two axes gives 2 and counts, one 1.5
    // units off on a single axis gives 2.25 and does not.
    if (marker->ActiveSelf() || math::SquaredLength(ball - point) > kMarkerReach) return false;
    marker->SetPosition(ball);
    marker->SetActive(true);
    return true;
}

void LBWController::FixedUpdate() {
    if (!trackBall) return;
    LBWCamera& camera = *matchManager->cameraManager->lbwCamera;
    const StumpController& stumps = *matchManager->stumpController;
    // Where the ball pitched is judged against the leg-side line alone, since pitching outside off
    // does not rule out leg before; the impact must be between both lines. The recorded point is
    // tested, not the marker's place.
    if (PlaceMarker(pitchPointer, pitch))
        camera.ShowAnswer(LBWQuestion::Pitch, pitchPointer,
                          stumps.IsPositionWithinLegStump(pitch, isLeftHandBatsman));
    if (PlaceMarker(poiPointer, impactPoint))
        camera.ShowAnswer(LBWQuestion::PointOfImpact, poiPointer,
                          stumps.IsPositionInLine(impactPoint));
}

void LBWController::BallReachedStump() {
    // Tracking ends here, so a marker the ball has not come near stays hidden and its question
    // unanswered.
    trackBall = false;
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    const Ref<Ball> ball = matchManager->ball;
    matchManager->cameraManager->lbwCamera->ShowAnswer(
        LBWQuestion::Ball, ball->node,
        matchManager->stumpController->IsPositionInLine(ball->node->Position()));
    StartRoutine(LookAround());
}

// The front view stays for the first two seconds; side, rear and top follow at 2, 4 and 6 seconds,
// and the stage is restored at 8.
Routine LBWController::LookAround() {
    for (const View& view : {sideView, rearView, topView}) {
        co_await Seconds(kViewSeconds);
        ShowView(view);
    }
    co_await Seconds(kViewSeconds);
    FinishReplay();
}

void LBWController::FinishReplay() {
    matchManager->ball->node->SetPosition(Vec3(0));
    SetStage(false);
}

}  // namespace game
