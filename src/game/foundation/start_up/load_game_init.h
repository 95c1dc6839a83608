#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "game/prelude.h"

namespace game {

/// Leads from the first scene to the splash.
class LoadGameInit : public Behaviour {
    void Start() override { scenes::Load("SceneSplash1"); }

    REFLECT(LoadGameInit);
};

}  // namespace game
