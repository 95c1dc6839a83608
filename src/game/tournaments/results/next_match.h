#pragma once

// The steps from a result into another match of the session's tournament.

#include <functional>
#include <optional>

#include "engine/scene/routine.h"
#include "game/prelude.h"
#include "game/session/records/game_mode.h"

namespace game {

struct Tournament;

namespace next_match {

/// Answers the tap, and starts a match context of that mode. False without a network.
bool Request(GameMode mode);

/// Has the server check the team, and fetches the pot again for `play`, which also runs if that
/// fetch fails. A refusal is shown to the player. `hold` is true for as long as it takes.
Routine CheckTeam(std::function<void(bool)> hold,
                  std::function<void(const std::optional<Tournament>&)> play);

void LoadMatchmaking();

}  // namespace next_match
}  // namespace game
