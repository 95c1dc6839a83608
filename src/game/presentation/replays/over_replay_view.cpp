/*
 * Carries a view of a past over from its staging to its end. A derived view takes the stage, aims
 * the first camera and later calls SecondCamera, which starts the timed steps to EndVirtualReplay;
 * a tap goes there directly. The flag behind Showing() decides whether a tap counts, and the stage
 * snapshot holds what the match must get back.
 */
#include "game/presentation/replays/over_replay_view.h"

#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/overlays/run_effects_anim.h"

namespace game {
namespace {
constexpr float kFinishAfter = 5, kEndAfter = 1;
}  // namespace

void OverReplayView::ShowInfoText(bool show) {
    PanelInfo->SetActive(show);
    txtInfo->SetText(show ? "TAP TO SKIP" : "");
}

void OverReplayView::TakeTheStage(std::vector<Ref<Node>> hidden) {
    std::vector<Ref<Node>> changed = hidden;
    std::ranges::copy(interfaceToHide, std::back_inserter(changed));
    // The snapshot notes each node's flag as it finds it, so it has to come before the first
    // SetActive; taken later, it would give the panels back hidden.
    stage.Take(changed);
    for (const Ref<Node>& panel : interfaceToHide) panel->SetActive(false);

    // The last ball's runs may still be bursting: the over is shown again on a clear picture.
    if (RunEffectsAnim::Instance) RunEffectsAnim::Instance->HideRunsBurst();
    ShowInfoText(true);
    Showing() = true;
    for (const Ref<Node>& node : hidden) node->SetActive(false);
    stumpController->LBWReplay(true);
    cameraManager->EnableBallDeliveryCamera();
    brain->SetActive(true);
    TraceGroup()->SetActive(true);
}

void OverReplayView::ShowFirstCamera(const Ref<Node>& target, bool follows) {
    virtualCamera1->node->SetActive(true);
    virtualCamera2->node->SetActive(false);
    virtualCamera1->lookAt = target;
    if (follows) virtualCamera1->follow = target;
}

void OverReplayView::SecondCamera() {
    virtualCamera1->node->SetActive(false);
    virtualCamera2->node->SetActive(true);
    // The step is looked up by name, so renaming it means changing this string, the REFLECT entry
    // and the cancel list in EndVirtualReplay. The view ends 5 + 1 = 6 seconds after this switch.
    Invoke("FinishReplay", kFinishAfter);
}

void OverReplayView::FinishReplay() {
    Invoke("EndVirtualReplay", kEndAfter);
}

void OverReplayView::Update() {
    if (Showing() && input::PointerPressed()) EndVirtualReplay();
}

void OverReplayView::EndVirtualReplay() {
    Showing() = false;
    for (RoutineHandle& routine : coroutines) routine.Stop();
    coroutines.clear();
    // A tap can come while a step is still pending; left alone, it would switch cameras or end the
    // view again with the match already back.
    for (const char* step :
         {"StartVirtualReplay", "EndVirtualReplay", "SecondCamera", "FinishReplay"})
        CancelInvoke(step);

    ShowInfoText(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    TraceGroup()->SetActive(false);
    brain->SetActive(false);
    virtualCamera1->node->SetActive(false);
    virtualCamera2->node->SetActive(false);
    PutAway();

    // A view that ends without having taken the stage has nothing to give back, but its callback
    // still runs.
    if (stage.IsTaken()) {
        stage.Restore();
        stumpController->LBWReplay(false);
    }
    if (finishCallback) finishCallback();
}

}  // namespace game
