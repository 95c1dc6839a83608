/*
 * Stages a review as a series of calls made from outside: StartScene sets the ball and both sides
 * up, a focus call shows the side that is deciding, an appeal call shows it asking, and StopScene
 * releases both sides. The appeals share one delayed callback through the review handle.
 */
#include "game/match/review/drs_cut_scene.h"

#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/util/utility.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"

namespace game {

REGISTER(DRSCutScene);

void DRSCutScene::StartScene() {
    const Ref<Node> ball = matchManager->ball->node;
    // Detached first, so that the ball stays where it is put and no longer follows whatever held
    // it.
    ball->SetParent(nullptr);
    ball->SetPosition(GroundLocation(ball->Position()));
    matchManager->battingController->StartDRS();
    matchManager->fielderController->StartDRS();
}

void DRSCutScene::BatsmenDRS() {
    matchManager->cameraManager->EnableCutSceneCamera();
    matchManager->cameraManager->cutSceneCamera->DRSBatsmenFocus();
}

void DRSCutScene::FieldersDRS() {
    matchManager->cameraManager->EnableCutSceneCamera();
    matchManager->cameraManager->cutSceneCamera->DRSFieldersFocus();
}

// Unlike BatsmenDRS, this does not enable the cut-scene camera, so that call has to come earlier.
void DRSCutScene::BatsmenDRSAppeal(APPEAL_CALLBACK callback) {
    matchManager->battingController->AppealDRS();
    matchManager->cameraManager->cutSceneCamera->DRSBatsmenCloseUp();
    AwaitReview(std::move(callback));
}

void DRSCutScene::FieldersDRSAppeal(APPEAL_CALLBACK callback) {
    matchManager->fielderController->AppealDRS();
    matchManager->cameraManager->cutSceneCamera->DRSFieldersCloseUp();
    AwaitReview(std::move(callback));
}

void DRSCutScene::AwaitReview(APPEAL_CALLBACK callback) {
    constexpr float kAppealSeconds = 2;
    // Both sides use the same handle, so an appeal by either cancels a callback still waiting from
    // the other.
    review.Stop();
    review = Utility::InvokeLater(this, std::move(callback), kAppealSeconds);
}

void DRSCutScene::StopScene() {
    matchManager->battingController->StopDRS();
    matchManager->fielderController->StopDRS();
}

}  // namespace game
