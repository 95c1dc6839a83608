#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class RawImage;
}  // namespace engine::ui

namespace game {

/// Scrolls a repeating texture.
class PopupLine_Animation : public Behaviour {
    void Update() override;

    Ref<ui::RawImage> rawImage_Lines;
    /// Tenths of the texture a second.
    float xSpeed = 1, ySpeed = 1;
    /// How much of the texture shows.
    Vec2 windowSize{0.5f, 1};

    REFLECT(PopupLine_Animation, rawImage_Lines, xSpeed, ySpeed, windowSize);
};

}  // namespace game
