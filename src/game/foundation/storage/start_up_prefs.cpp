/*
 * Prepares the stored settings when the game starts: one behaviour sets up the stadium list once
 * per installation, the other clears per-run settings at each start.
 */
#include "game/foundation/storage/start_up_prefs.h"

#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(FYRGamePrefs);
REGISTER(ResetSessionPrefs);

constexpr auto kInstalledKey = "PREFS_FRESH_INSTALL";

void FYRGamePrefs::Start() {
    IsFreshInstall = Prefs::GetInt(kInstalledKey);
    // IsFreshInstall keeps the 0 it read, although the stored flag becomes 1, so others can still
    // recognise the first start during this run.
    if (IsFreshInstall == 0) ResetAllPrefs();
}

void FYRGamePrefs::ResetAllPrefs() {
    std::vector<std::string> unlocked(GameData::intl_stadiumsdata.size());
    unlocked.front() = GameData::FREE_STADIUM_ID;
    prefs_lists::Set(PreferenceUtility::kStadiumUnlocksKey, unlocked);
    Prefs::SetInt(kInstalledKey, 1);
}

void ResetSessionPrefs::Start() {
    Prefs::SetInt("PREFS_UPDATE_LATER", 0);
    Prefs::SetInt("PREFS_SPL_OFFER_SHOWN", 0);
    Prefs::SetString("PREFS_AD_DATA", "");
}

}  // namespace game
