/*
 * Registers the behaviour whose GoBackToMenu, in the header, loads the sign-in scene.
 */
#include "game/foundation/start_up/testing_manager.h"

namespace game {

REGISTER(TestingManager);

}  // namespace game
