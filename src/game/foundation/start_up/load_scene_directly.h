#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "game/prelude.h"

namespace game {

/// Loads a scene on its first frame.
class LoadSceneDirectly : public Behaviour {
    void Start() override { scenes::Load(sceneName); }

    std::string sceneName;

    REFLECT(LoadSceneDirectly, sceneName);
};

}  // namespace game
