#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

class BattingController;
class VisualJoystickController;

/// The button that starts or calls off a run. Live matches leave it off: their runs come from the
/// ball's path.
class RunUI : public Behaviour {
public:
    void Enable(bool enable);
    void Wicket() { Enable(false); }
    void Activate(bool value);
    void ToggleRun(bool value);
    void Run();

private:
    void Update() override;

    Ref<BattingController> battingController;
    Asset<Sprite> runSprite, cancelRunSprite;
    Ref<ui::Image> runButton;
    OptionalRef<Node> RunCam;
    OptionalRef<VisualJoystickController> joystickController;
    bool isOn = false, run = false;

    REFLECT(RunUI, battingController, runSprite, cancelRunSprite, runButton, RunCam,
            joystickController, isOn, Run);
};

}  // namespace game
