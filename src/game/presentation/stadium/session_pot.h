#pragma once

#include "game/prelude.h"
#include "game/tournaments/records/tournament.h"

namespace game {

/// The pot that the ground is dressed for; none without a session or a pot.
std::optional<Tournament> SessionPot();

/// The same, logging that the default textures stay when there is none.
std::optional<Tournament> SessionPotForTextures();

}  // namespace game
