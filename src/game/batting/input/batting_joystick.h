#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Joystick;
}

namespace game {

/// For developers: logs where a stick points.
class BattingJoystick : public Behaviour {
public:
    /// Degrees clockwise from straight up.
    float BattingAngle = 0;

private:
    void Update() override;

    Ref<ui::Joystick> battingControls;

    REFLECT(BattingJoystick, battingControls);
};

}  // namespace game
