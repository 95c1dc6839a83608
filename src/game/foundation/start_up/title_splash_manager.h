#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The title screen of the single-player game.
class TitleSplashManager : public Behaviour {
public:
    /// Makes a guest, gives the starting coins and tokens if none are stored yet, and loads that
    /// game's home scene.
    void LoadHome();

    REFLECT(TitleSplashManager, LoadHome);
};

}  // namespace game
