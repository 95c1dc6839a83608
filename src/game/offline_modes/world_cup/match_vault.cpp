/*
 * Connects the match scene to the current score card. The user's actions change the second
 * innings, while the simulator plays the other side's innings to set a target.
 */
#include "game/offline_modes/world_cup/match_vault.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/offline_modes/world_cup/custom_match_making_manager.h"
#include "game/offline_modes/world_cup/tournament_controller.h"

namespace game {

REGISTER(MatchVault);

MatchVault& MatchVault::Current() {
    return *CustomMatchMakingManager::Instance->matchVault;
}

void MatchVault::SetUserSelectedBatsman(const std::string& id) {
    UserInnings().SetCurrentBatsman(id);
    // Raised after the change, so that listeners find the new batsman in place.
    OnBatsmanSelected.Raise();
}

bool MatchVault::IsMaxWicketsOut() const {
    return UserInnings().totalWickets >= TournamentController::Instance->Settings().maxWickets;
}

void MatchVault::SimulateSuperOverTarget() {
    TournamentController::Instance->Simulator().SimulateSuperOverTargetForUserMatch(*scoreCard);
}

void MatchVault::RestartGame() {
    // The wipe comes first because the simulator adds its balls to the first innings as it stands.
    // The new target is set before the scene loads.
    scoreCard->ResetUserInnings();
    TournamentController::Instance->Simulator().SimulateTargetForUserMatch(*scoreCard);
    scenes::Load(scene_names::kLoadingMatch);
}

}  // namespace game
