#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/prelude.h"

namespace game {

/// The way out of a scene that is only for trying things.
class TestingManager : public Behaviour {
public:
    void GoBackToMenu() { scenes::Load(scene_names::kAuthentication); }

    REFLECT(TestingManager, GoBackToMenu);
};

}  // namespace game
