#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace game {

/// Zooms its node in and out, from its first frame.
class BlinkingAnimation : public Behaviour {
public:
    void StartZooming();

private:
    void Start() override { StartZooming(); }

    float zoomDuration = 0.5f, zoomScale = 1.5f;
    /// -1 is for ever.
    int zoomCount = -1;
    tween::Tween zoom;

    REFLECT(BlinkingAnimation, zoomDuration, zoomScale, zoomCount, StartZooming);
};

}  // namespace game
