/*
 * Checks at start whether the store reports a new level, lets the reward overlay announce it, and
 * claims the kit bag once the player has dismissed the announcement. The store is told of the
 * claim only after a result has come back.
 */
#include "game/home/rewards/level_up/player_experience_manager.h"

#include "engine/scene/objects.h"
#include "game/home/rewards/reveal/reward_animator.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(PlayerExperience_Manager);

void PlayerExperience_Manager::Start() {
    if (!IsSet(ConversionCheckPoint::IsTutorialEnabled)) Check_LevelUP();
}

void PlayerExperience_Manager::Check_LevelUP() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    if (!store->Check_Is_LeveledUp()) return;
    // The overlay switches its own node on when it shows something, so the search has to include
    // inactive nodes. If there is none, nothing is claimed.
    if (const auto overlay = FindByType<RewardAnimator>(Inactive::Include)) {
        overlay->Do_LevelUp(
            store->Get_XPLevel_VRD(),
            WhileAlive(this, &PlayerExperience_Manager::Get_The_VRDLevel_UP_Kitbag));
    }
}

void PlayerExperience_Manager::Get_The_VRDLevel_UP_Kitbag() {
    // The exchange sets the flag and returns its old value in one step, so a second call while a
    // claim is under way sends no second request.
    if (std::exchange(isRewardInProgress, true)) return;
    ServerManager::Instance->ShowStumpLoadingPanel(true);
    ServerManager::Instance->GetLevelUpKitbag(
        WhileAlive(this, &PlayerExperience_Manager::On_Successfull_XpLevelUp));
}

void PlayerExperience_Manager::On_Successfull_XpLevelUp(
    const std::optional<KitBagOpeningResult>& result) {
    ServerManager::Instance->ShowStumpLoadingPanel(false);
    // Cleared whether or not there is a result, so that a failed claim can be tried again.
    isRewardInProgress = false;
    if (result) DataBankManager::Instance()->Set_LevelUpBool();
}

}  // namespace game
