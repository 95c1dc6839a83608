#pragma once

#include <string_view>

namespace game {
struct Tournament;
}

namespace drive {

class SteppedGame;

/// Asks the server for the running pot of that name.
game::Tournament FetchPot(SteppedGame& game, std::string_view name);

/// Takes a signed-in game straight into a match against a bot, past the lobby. It
/// returns once the match scene has loaded. `overs` replaces the pot's own unless it is 0.
void EnterBotMatch(SteppedGame& game, std::string_view potName = "Marina Maidan", int overs = 0);

}  // namespace drive
