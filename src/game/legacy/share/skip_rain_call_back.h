#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class RainStatsMenu;

/// Ends a rain break once the player has watched the video that skips it.
class SkipRainCallBack : public Behaviour {
public:
    void AdShownSuccessfull();

private:
    Ref<RainStatsMenu> rainStats;

    REFLECT(SkipRainCallBack, rainStats, AdShownSuccessfull);
};

}  // namespace game
