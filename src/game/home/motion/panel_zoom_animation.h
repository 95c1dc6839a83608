#pragma once

#include "engine/tween/tween.h"
#include "game/home/motion/ui_animator.h"

namespace game {

/// Grows its node out of nothing and shrinks it away. A new motion replaces a running one, whose
/// callback then never runs.
class PanelZoomAnimation : public UiAnimator {
public:
    void PlayEnableAnimation(std::function<void()> callback = {}) override;
    void PlayDisableAnimation(std::function<void()> callback = {}) override;
    void Test() { PlayEnableAnimation(); }

private:
    void OnEnable() override {
        if (playOnEnable) PlayEnableAnimation();
    }
    void Zoom(float from, float to, std::function<void()> callback);

    bool playOnEnable = false;
    tween::Tween motion;

    REFLECT_DERIVED(PanelZoomAnimation, UiAnimator, playOnEnable, Test);
};

}  // namespace game
