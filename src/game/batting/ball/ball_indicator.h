#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}

namespace game {

/// A picture on the screen that marks the ball, and may spin.
class BallIndicator : public Behaviour {
public:
    void Enable(bool value);

private:
    void FixedUpdate() override;

    Ref<ui::Image> image;
    bool enable = true, rotate = false;

    REFLECT(BallIndicator, image, enable, rotate);
};

}  // namespace game
