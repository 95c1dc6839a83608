#include "game/offline_modes/world_cup/match_vault.h"

#include "game/offline_modes/world_cup/custom_match_making_manager.h"

namespace game {

REGISTER(MatchVault);

MatchVault& MatchVault::Current() {
    return *CustomMatchMakingManager::Instance->matchVault;
}

}  // namespace game
