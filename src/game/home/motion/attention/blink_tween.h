/*
 * Ties the blink to visibility: enabling starts it or holds full alpha, and disabling ends it at
 * alpha 0.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Graphic;
}  // namespace engine::ui

namespace game {

/// Dims and brightens some graphics.
class BlinkTween : public Behaviour {
public:
    /// False shows them steadily.
    void ShowTween(bool shouldTween);
    void Hide() { Hold(0); }

private:
    void OnEnable() override { ShowTween(_tweenInStart); }
    void OnDisable() override { Hide(); }
    void Hold(float alpha);

    std::vector<Ref<ui::Graphic>> _graphics;
    // Seconds for one way, and the lowest alpha: by default a graphic goes from 1 to 0.25 in half
    // a second.
    float _duration = 0.5f, maxFadeLow = 0.25f;
    bool _tweenInStart = true;

    REFLECT(BlinkTween, _graphics, _duration, maxFadeLow, _tweenInStart, ShowTween, Hide);
};

}  // namespace game
