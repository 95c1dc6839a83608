#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// Sweeps a band of light across a picture.
class ShineSweep : public Behaviour {
public:
    bool play = false, loop = true;

private:
    void OnEnable() override { elapsed = 0; }
    void Update() override;

    Ref<ui::Image> image;
    /// Seconds.
    float duration = 0.8f, loopDelay = 2.4f;
    float elapsed = 0;

    REFLECT(ShineSweep, play, loop, image, duration, loopDelay);
};

}  // namespace game
