#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Jolts the virtual camera on its node, and lets it settle.
class CameraShake : public Behaviour {
public:
    void Shake();

private:
    void Update() override;
    void ApplyShake();

    /// Degrees and seconds.
    float MaxIntensity = 1, MaxTime = 0.5f;
    float shakeTime = 0;

    REFLECT(CameraShake, MaxIntensity, MaxTime, Shake);
};

}  // namespace game
