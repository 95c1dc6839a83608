/*
 * Opens and closes the coins panel with a click sound, passes top bar updates on, and answers from
 * the stored unlock list whether one ground or the whole catalogue is owned.
 */
#include "game/legacy/stadiums/stadium_store_manager.h"

#include "engine/scene/objects.h"
#include "game/foundation/config/game_data.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/stadiums/stadium_unlocks.h"
#include "game/presentation/audio/sfx_manager.h"

namespace game {

REGISTER(StadiumStoreManager);

void StadiumStoreManager::Awake() {
    sfx = FindByTag("sfx");
}

void StadiumStoreManager::Click() {
    if (sfx && SFXManager::instance) SFXManager::instance->PlayButton();
}

void StadiumStoreManager::OpenCoinsPanel() {
    Click();
    // The two panels give way to each other: opening the coins hides the notice that there are not
    // enough.
    notEnoughPanel->SetActive(false);
    coinsPanel->SetActive(true);
}

void StadiumStoreManager::CloseCoinsPanel() {
    Click();
    coinsPanel->SetActive(false);
}

void StadiumStoreManager::UpdateTopBar() {
    topbarManager->UpdateTopBar();
}

bool StadiumStoreManager::IsStadiumUnlocked(const std::string& stadiumId) {
    return StadiumUnlocks::IsUnlocked(stadiumId);
}

bool StadiumStoreManager::CheckIsAllStadiumUnlocked() {
    // Loaded once for the whole loop, since each Load reads the settings and the balance file
    // again.
    const std::vector<std::string> slots = StadiumUnlocks::Load();
    for (const auto& [id, name] : GameData::intl_stadiumsdata) {
        if (!StadiumUnlocks::IsUnlocked(slots, id)) return false;
    }
    return true;
}

}  // namespace game
