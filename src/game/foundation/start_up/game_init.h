#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Sets the frame rate and switches the log on or off, for the whole run.
class GameInit : public Behaviour {
    void Start() override;

    bool _enableDebugger = true;

    REFLECT(GameInit, _enableDebugger);
};

}  // namespace game
