#pragma once

#include <string>

namespace game::launch {

/// Set from the command line before the first scene: the sign-in chain then ends on the title
/// screen of the single-player game instead of the live home.
inline bool classic = false;
/// With `classic`, the scene that signing in leads to in place of the title screen, if not empty.
inline std::string classicScene;

/// The scene that signing in leads to. A scene in place of the title screen finds the player
/// readied as the title's PLAY readies him.
std::string HomeAfterSignIn();
/// The home that the way back from a match or a search leads to: the single-player game's own,
/// once that game is where the player came from.
std::string Home();

}  // namespace game::launch
