#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/stumps/stump_glow.h"
#include "game/prelude.h"

namespace game {

/// Switches the stumps' lights by the events of their animations.
class StumpGlowController : public Behaviour {
public:
    void StumpHitFrameReached() { Glow(true); }
    void IdleFrameReached() { Glow(false); }
    void Glow(bool on);

private:
    std::vector<Ref<StumpGlow>> stumpGlows;

    REFLECT(StumpGlowController, stumpGlows, StumpHitFrameReached, IdleFrameReached);
};

}  // namespace game
