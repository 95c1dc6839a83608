/*
 * Sorts the current game mode into World Cup or, for every other value, online.
 */
#include "game/match/match_mode.h"

#include "game/session/store/data_bank_manager.h"

namespace game {

bool IsOnlineMode() {
    return !IsWorldCupMode();
}

bool IsWorldCupMode() {
    return DataBankManager::Instance()->GetCurrentGameMode() == GameMode::WorldCup;
}

}  // namespace game
