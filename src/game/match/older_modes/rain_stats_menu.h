#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The screen of a rain break in a match of old.
class RainStatsMenu : public Behaviour {
public:
    /// The break is over.
    Signal<> onRainSkipped;

    /// The player has watched the video that skips the wait: the break ends and the screen goes.
    void OnSkipRainSuccessful();

private:
    REFLECT(RainStatsMenu, onRainSkipped, OnSkipRainSuccessful);
};

}  // namespace game
