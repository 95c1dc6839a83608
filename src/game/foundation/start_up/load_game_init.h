#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/prelude.h"

namespace game {

/// Leads from the first scene to the splash.
class LoadGameInit : public Behaviour {
    void Start() override { scenes::Load(scene_names::kSplash); }

    REFLECT(LoadGameInit);
};

}  // namespace game
