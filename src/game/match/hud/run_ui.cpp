/*
 * Drives one button that starts or cancels a run. While on, Update asks the batting controller
 * which is possible and sets `run`, on which a press then acts.
 */
#include "game/match/hud/run_ui.h"

#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/visual_joystick_controller.h"

namespace game {

REGISTER(RunUI);

void RunUI::Update() {
    if (!isOn) return;
    if (battingController->CanCancelRun()) {
        ToggleRun(false);
    } else if (!run && battingController->CanReRun()) {
        Activate(true);
        ToggleRun(true);
    }
}

void RunUI::Enable(bool enable) {
    isOn = enable;
    Activate(enable);
}

void RunUI::Activate(bool value) {
    runButton->SetActive(value);
    if (RunCam) RunCam->SetActive(value);
    if (joystickController) joystickController->Activate(!value);
}

void RunUI::ToggleRun(bool value) {
    run = value;
    runButton->SetSprite(run ? runSprite : cancelRunSprite);
}

void RunUI::Run() {
    if (run) return battingController->Run();
    // `run` stays false here, so Update can offer the button again once a new run is possible.
    Activate(false);
    battingController->CancelRun();
}

}  // namespace game
