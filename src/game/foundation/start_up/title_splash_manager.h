#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The title screen of the single-player game.
class TitleSplashManager : public Behaviour {
public:
    /// Readies the player and loads that game's home scene.
    void LoadHome();
    /// Makes a guest and gives the starting coins and tokens if none are stored yet: what PLAY
    /// does before the home, and what a scene opened in the title's place needs first.
    static void ReadyPlayer();

    REFLECT(TitleSplashManager, LoadHome);
};

}  // namespace game
