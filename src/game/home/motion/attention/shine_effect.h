#pragma once

#include "engine/tween/tween.h"
#include "game/home/motion/looping_motion.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

/// Sweeps a band of light across a button.
class ShineEffect : public LoopingMotion {
public:
    void ShowShineEffect() { Restart(); }

private:
    tween::Tween Begin() override;
    void OnEnable() override {
        if (TweenOnEnable) Restart();
    }

    Ref<ui::Image> shine;
    Vec2 StartPos{0}, EndPos{0};
    bool isReverseEnabled = false, TweenOnEnable = true;
    /// Seconds before the first sweep.
    float resetDuration = 1;

    REFLECT_DERIVED(ShineEffect, LoopingMotion, shine, StartPos, EndPos, isReverseEnabled,
                    TweenOnEnable, resetDuration, ShowShineEffect);
};

}  // namespace game
