/*
 * Registers `ServerDataManager`, whose fields and reflection its header holds in full.
 */
#include "game/session/facade/server_data_manager.h"

namespace game {

REGISTER(ServerDataManager);

}  // namespace game
