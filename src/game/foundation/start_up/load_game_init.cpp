/*
 * Registers the behaviour whose Start, in the header, loads the splash scene.
 */
#include "game/foundation/start_up/load_game_init.h"

namespace game {

REGISTER(LoadGameInit);

}  // namespace game
