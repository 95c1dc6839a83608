#include "game/match/match_mode.h"

#include "game/session/store/data_bank_manager.h"

namespace game {

bool IsOnlineMode() {
    const GameMode mode = DataBankManager::Instance()->GetCurrentGameMode();
    return mode == GameMode::VRD || mode == GameMode::PlayStore || mode == GameMode::OneVsOne;
}

bool IsWorldCupMode() {
    return DataBankManager::Instance()->GetCurrentGameMode() == GameMode::WorldCup;
}

}  // namespace game
