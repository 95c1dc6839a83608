/*
 * Stages a review in two nested layers, each of which puts back what it changed. StartScene
 * records the cameras and panels and StopScene restores them; between the two, the appeals move
 * the cut scene camera and run a delayed callback. CheckShot goes one layer deeper: it switches
 * the match off, spawns a separate figure that replays the shot, and leaves a timer to call
 * ReturnCallBack, which destroys the figure and brings the match back as the check found it.
 */
#include "game/presentation/edge_review/ultra_edge_cut_scene.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/players/match_player.h"
#include "game/foundation/util/utility.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/edge_review/ultra_edge_batsman.h"
#include "game/presentation/overlays/run_effects_anim.h"

namespace game {

REGISTER(UltraEdgeCutScene);

void UltraEdgeCutScene::StartScene() {
    // The review's shots take over the match's cameras until it stops, without its panels.
    if (!matchAsFound.IsTaken()) {
        // Taken before the loop hides the panels, so that it holds their state from before the
        // review. The test above keeps a repeated start from recording them as hidden.
        matchAsFound.Take(interfaceToHide);
        for (const Ref<Node>& panel : interfaceToHide) panel->SetActive(false);
    }
    // The review opens clean: the runs of the ball under review are not left over it.
    if (RunEffectsAnim::Instance) RunEffectsAnim::Instance->HideRunsBurst();
    // Detached first, so that the ball no longer follows whatever held it. It keeps its x and z
    // and drops to y = -1: from (3, 5, 40) it goes to (3, -1, 40).
    ball->node->SetParent(nullptr);
    ball->node->SetPosition(GroundLocation(ball->Position()));
    battingController->StartDRS();
    fielderController->StartDRS();
}

void UltraEdgeCutScene::BatsmenDRS() {
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->DRSBatsmenFocus();
}

void UltraEdgeCutScene::FieldersDRS() {
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->DRSFieldersFocus();
}

void UltraEdgeCutScene::BatsmenDRSAppeal(APPEAL_CALLBACK callback) {
    battingController->AppealDRS();
    cameraManager->cutSceneCamera->DRSBatsmenCloseUp();
    // Both sides share this one handle, so an appeal by the fielders also cancels a callback still
    // pending for the batsmen, and the other way round.
    drsCoroutine.Stop();
    drsCoroutine = StartRoutine(DRSCoroutine(std::move(callback), APPEAL_CALLBACK_INVOKE_TIME));
}

void UltraEdgeCutScene::FieldersDRSAppeal(APPEAL_CALLBACK callback) {
    fielderController->AppealDRS();
    cameraManager->cutSceneCamera->DRSFieldersCloseUp();
    drsCoroutine.Stop();
    drsCoroutine = StartRoutine(DRSCoroutine(std::move(callback), APPEAL_CALLBACK_INVOKE_TIME));
}

void UltraEdgeCutScene::StopScene() {
    battingController->StopDRS();
    fielderController->StopDRS();
    matchAsFound.Restore();
}

// The callback is taken by value, so the routine owns it through the wait, after the caller's own
// has gone. An empty one is skipped.
Routine UltraEdgeCutScene::DRSCoroutine(APPEAL_CALLBACK callback, float delay) {
    co_await Seconds(delay);
    if (callback) callback();
}

void UltraEdgeCutScene::CheckShot(bool isThirdUmpireDecisionOut, const MatchPlayer& player,
                                  std::string animName) {
    // A second check would leave the first figure standing, and the first return would then
    // end the second midway.
    if (startChecking) return;
    shotAnimName = std::move(animName);
    isOut = isThirdUmpireDecisionOut;
    startChecking = true;
    const bool isLeftHand = UltraEdgeBatsman::IsLeftHanded(player);
    PrepareSceneForUltraEdge(isLeftHand);

    const Ref<Node> model = Instantiate(batsmanPrefab, ultraEdgeContents, Keep::World);
    model->SetActive(true);
    // Place, turn and the mirroring in SetPlayer must all be settled before ShowShot, which poses
    // the figure and plans the ball's flight from the bat's world position. A figure moved later
    // would leave the ball on the old path.
    model->SetPosition(kBatsmanPlace);
    model->SetRotation(math::Euler(0, 180, 0));
    UEBatsman = model->Get<UltraEdgeBatsman>();
    UEBatsman->SetPlayer(player);
    UEBatsman->SetProps(*battingController->striker);
    UEBatsman->SetBallTexture(ball->GetCurrentBallTexture());

    isLeftHand ? ShowLeftFocusCam() : ShowRightFocusCam();
    anim = model->GetInChildren<Animator>();
    // The decision also picks the ball's path: out sends it off the bat's edge, 0.5 from the
    // middle, and not out sends it past 1.8 wide.
    UEBatsman->ShowShot(shotAnimName, isOut);
    Utility::InvokeLater(this, [this] { ReturnCallBack(); }, THIRDUMPIRE_CALLBACK_INVOKE_TIME);
}

void UltraEdgeCutScene::PrepareSceneForUltraEdge(bool isLeftHand) {
    fielderController->CutSceneKeeperUltraEdge(isLeftHand,
                                               bowlingController->bowler->IsSpinBowler());
    // Read before the lines below switch these off. The order batting, cameras, ball is the one
    // PrepareSceneForGamePlay unpacks.
    matchShown = {battingController->node->ActiveSelf(), cameraManager->node->ActiveSelf(),
                  ball->node->ActiveSelf()};
    battingController->Enable(false);
    cameraManager->node->SetActive(false);
    ball->Enable(false);
    interfaceShown.clear();
    for (const Ref<Node>& panel : interfaceToHide) {
        // Kept by index beside interfaceToHide. When StartScene has already hidden the panels,
        // they are recorded as hidden here, so they stay hidden after the check until StopScene.
        interfaceShown.push_back(panel->ActiveSelf());
        panel->SetActive(false);
    }
    ultraEdgeContents->SetActive(true);
}

void UltraEdgeCutScene::PrepareSceneForGamePlay() {
    // The match as the check found it: a ball put away between deliveries stays away.
    const auto [batting, cameras, theBall] = matchShown.value_or(std::array{true, true, true});
    // The three values above are copies, so they outlive this reset. Without a prepared check they
    // default to true, which switches all three on.
    matchShown.reset();
    battingController->Enable(batting);
    cameraManager->node->SetActive(cameras);
    ball->Enable(theBall);
    // With nothing recorded the loop does not run, so a call without a check leaves the panels
    // alone.
    for (size_t i = 0; i < interfaceShown.size() && i < interfaceToHide.size(); ++i)
        interfaceToHide[i]->SetActive(interfaceShown[i]);
    interfaceShown.clear();
    ultraEdgeContents->SetActive(false);
}

void UltraEdgeCutScene::FocusOn(const Ref<Node>& camera) {
    // Each holds still on the crease, square on the off side, where bat and ball meet.
    leftFocusCam->SetActive(camera == leftFocusCam);
    rightFocusCam->SetActive(camera == rightFocusCam);
}

void UltraEdgeCutScene::ShowLeftFocusCam() {
    FocusOn(leftFocusCam);
}

void UltraEdgeCutScene::ShowRightFocusCam() {
    FocusOn(rightFocusCam);
}

void UltraEdgeCutScene::ShowSnickOut() {
    outSnicko->SetActive(true);
    notoutSnicko->SetActive(false);
}

void UltraEdgeCutScene::ShowSnickNotOut() {
    outSnicko->SetActive(false);
    notoutSnicko->SetActive(true);
}

void UltraEdgeCutScene::ReturnCallBack() {
    startChecking = false;
    // The figure may be absent, since this can also be called when no check has run. Clearing the
    // reference afterwards makes Model() unset again.
    if (UEBatsman) Destroy(UEBatsman->node);
    UEBatsman = nullptr;
    anim = nullptr;
    // The next check picks its camera again.
    leftFocusCam->SetActive(false);
    rightFocusCam->SetActive(false);
    PrepareSceneForGamePlay();
}

}  // namespace game
