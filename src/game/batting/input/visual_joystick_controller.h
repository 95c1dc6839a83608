#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class JoystickController;
class SwipeController;

/// The older modes' stick and two buttons, offered in place of swiping.
class VisualJoystickController : public Behaviour {
public:
    void Enable(bool enable);
    void Activate(bool active) { SetActive(active); }
    void LoftShot();
    void StrokeShot() { LoftShot(); }

private:
    Ref<SwipeController> swipeController;
    Ref<JoystickController> joystickController;
    Ref<Node> joystick, loft, stroke;

    REFLECT(VisualJoystickController, swipeController, joystickController, joystick, loft, stroke,
            LoftShot, StrokeShot);
};

}  // namespace game
