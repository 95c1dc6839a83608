/*
 * Draws the power-ups left as sticks and pulses a spent one with an endless tween, which lasts
 * until ShowSticks() redraws them.
 */
#include "game/multiplayer/hud/double_runs_control.h"

namespace game {

constexpr float kSpentAlpha = 0.5f;

REGISTER(DoubleRunsControl);

void DoubleRunsControl::ShowSticks(int remaining) {
    if (remaining <= 0) {
        SetUsable(false);
        canvasGroupPowerUp->SetAlpha(kSpentAlpha);
    }
    for (int i = 0; i < std::ssize(img_2XPowerSticks); ++i) {
        const Ref<ui::Image>& stick = img_2XPowerSticks[i];
        // The tween has to die before the colour is reset below, or it would go on tinting the
        // stick.
        tween::Kill(stick);
        stick->SetActive(i < remaining);
        stick->SetColor(kWhite);
    }
}

void DoubleRunsControl::Pulse(int stick) {
    if (stick < 0 || stick >= std::ssize(img_2XPowerSticks)) return;
    const PulseLook& look = animData_2XPower;
    tween::Tint(img_2XPowerSticks[stick], look.targetValue_Color, look.duration)
        .Ease(look.ease)
        .Loops(tween::kForever, look.loopType);
}

}  // namespace game
