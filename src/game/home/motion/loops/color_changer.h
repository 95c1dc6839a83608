#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/home/motion/looping_motion.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

/// Drifts an image from one random colour to the next.
class ColorChanger : public LoopingMotion {
public:
    void StartColorChangingSequence() { Restart(); }

private:
    tween::Tween Begin() override;

    Ref<ui::Image> image;
    std::vector<Color> colors;

    REFLECT_DERIVED(ColorChanger, LoopingMotion, image, colors, StartColorChangingSequence);
};

}  // namespace game
