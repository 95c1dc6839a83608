#pragma once

#include "engine/scene/behaviour.h"

namespace engine::ui {

/// Keeps its node turning in the plane of the screen, also while the game is paused.
class Turntable final : public Behaviour {
public:
    /// Degrees a second, anticlockwise.
    float speed = 0;

private:
    void Update() override;

    REFLECT(Turntable, speed);
};

}  // namespace engine::ui
