#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class HomeUIManager;

/// Chooses a mode of the game of old: says that it is coming, or hands it to the router.
class ModesManager : public Behaviour {
public:
    void OnModeSelected(int matchFormatId);

private:
    Ref<HomeUIManager> homeUIManager;

    REFLECT(ModesManager, homeUIManager, OnModeSelected);
};

}  // namespace game
