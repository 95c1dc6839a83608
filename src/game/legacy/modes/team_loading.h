#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The router of the single-player game of old: as soon as its scene starts, it opens the set-up
/// scene of the stored match format. It has no control, so nobody may be left on it.
class TeamLoading : public Behaviour {
    void Start() override;

    REFLECT(TeamLoading);
};

}  // namespace game
