#pragma once

#include "engine/tween/tween.h"
#include "game/home/motion/looping_motion.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

/// A ring that swells and fades round a button.
class RoundedPulseEffect : public LoopingMotion {
public:
    void Show() {
        if (!IsMoving()) Restart();
    }
    void Hide() { Stop(); }

private:
    tween::Tween Begin() override;

    Ref<ui::Image> image;
    float normalScale = 1, maxScale = 1.2f;
    /// Seconds between two pulses.
    float resetDuration = 1;
    bool fadeEffect = true;

    REFLECT_DERIVED(RoundedPulseEffect, LoopingMotion, image, normalScale, maxScale, resetDuration,
                    fadeEffect, Show, Hide);
};

}  // namespace game
