#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Stands in for the director in a scene that only shows the pot's ground.
class MatchManager_test1 : public Behaviour {
    void Start() override;
    void OnStadiumLoaded();

    Ref<Node> gameScene;

    REFLECT(MatchManager_test1, gameScene);
};

}  // namespace game
