#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}

namespace game {

/// Sends a band of light across a picture now and then, starting whenever it is shown.
class ShineSweep : public Behaviour {
public:
    /// An endless series of sweeps, which ends with the picture.
    static tween::Sequence Loop(const Ref<ui::Image>& image, float sweepSeconds, float restSeconds);

private:
    void OnEnable() override;
    void OnDisable() override { sweeps.Kill(); }

    Ref<ui::Image> image;
    float sweepSeconds = 0.75f, restSeconds = 4;
    tween::Sequence sweeps;

    REFLECT(ShineSweep, image, sweepSeconds, restSeconds);
};

}  // namespace game
