#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// Shows the frames of the last second.
class FrameRateReadout : public Behaviour {
    void Update() override;

    Ref<ui::Label> label;
    int frames = 0;
    float seconds = 0;

    REFLECT(FrameRateReadout, label);
};

}  // namespace game
