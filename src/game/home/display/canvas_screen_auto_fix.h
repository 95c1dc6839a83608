#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Scales its node's canvas so that the whole design size fits the screen.
class CanvasScreenAutoFix : public Behaviour {
public:
    static constexpr float DEPEND_W = 1920, DEPEND_H = 1080;
    static inline Ref<CanvasScreenAutoFix> instance;

    /// Screen pixels to a unit.
    float scaleRatio = 1;

    void ResizeCanvas();

private:
    void Awake() override;

    REFLECT(CanvasScreenAutoFix, ResizeCanvas);
};

}  // namespace game
