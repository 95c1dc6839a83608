#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Starts the single-player screens' music if a node is tagged "bgm".
class InitBGM : public Behaviour {
    void Start() override;

    REFLECT(InitBGM);
};

}  // namespace game
