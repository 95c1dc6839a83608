#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Carries the result of a match of old, for `MatchManager::SaveMatchStats`.
class StatsMenu : public Behaviour {
public:
    enum class Result { Win, Loose, Tied };

    REFLECT(StatsMenu);
};

}  // namespace game
