#include "game/offline_modes/world_cup/custom_match_making_manager.h"

namespace game {

REGISTER(CustomMatchMakingManager);

}  // namespace game
