#pragma once

#include <optional>

#include "game/tournaments/records/tournament_group.h"

namespace game {

struct APIResponse;

/// Reads the server's list of pots into the session store, and gives it. A failure is logged.
std::optional<TournamentGroup> StorePotList(const APIResponse& reply);

}  // namespace game
