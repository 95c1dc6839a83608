#pragma once

#include <string_view>

namespace drive {

class SteppedGame;

/// Takes a signed-in game straight into a match against a bot, past the lobby. It
/// returns once the match scene has loaded. `overs` replaces the pot's own unless it is 0.
void EnterBotMatch(SteppedGame& game, std::string_view potName = "Marina Maidan", int overs = 0);

}  // namespace drive
