#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// The double-runs button, with a stick for each power-up that is left.
class DoubleRunsControl : public Behaviour {
public:
    void SetUsable(bool usable) { base2xButton->SetInteractable(usable); }
    /// With none left, the button fades and locks.
    void ShowSticks(int remaining);
    /// That stick, just spent, pulses until the sticks are shown again.
    void Pulse(int stick);

private:
    struct PulseLook {
        Color targetValue_Color;
        float duration = 0.4f;
        Ease ease = Ease::InOutSine;
        tween::Loop loopType = tween::Loop::Yoyo;

        REFLECT(PulseLook, targetValue_Color, duration, ease, loopType);
    };

    Ref<ui::Button> base2xButton;
    Ref<ui::Group> canvasGroupPowerUp;
    std::vector<Ref<ui::Image>> img_2XPowerSticks;
    PulseLook animData_2XPower;

    REFLECT(DoubleRunsControl, base2xButton, canvasGroupPowerUp, img_2XPowerSticks,
            animData_2XPower);
};

}  // namespace game
