/*
 * Puts the player's name on the single-player home and keeps the guest flag for other code to ask
 * for. Start reads both from the stored player once, while the reset of unlocks works on stored
 * preferences alone and needs no instance.
 */
#include "game/legacy/home/user_manager_home.h"

#include "engine/core/log.h"
#include "engine/scene/objects.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/classic_player.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(UserManagerHome);

void UserManagerHome::Awake() {
    sfxObj = FindByTag("sfx");
}

void UserManagerHome::Start() {
    // A live match met on the way here (VERSUS, ONLINE MATCH) stored the account's nickname.
    ClassicPlayer::GiveNameBack();
    // Read only after the name is given back, or the account's nickname would be kept and shown
    // instead.
    username = ClassicPlayer::StoredName();
    isGuestUser = ClassicPlayer::IsGuest();
    txtUserName->SetText(ClassicPlayer::DisplayName());
}

void UserManagerHome::LoadLoginScreen() {
    LegacySceneRouter::LoadOrAnnounce("SceneLogin");
}

void UserManagerHome::LogoutCurrentUser() {
    if (sfxObj && SFXManager::instance) SFXManager::instance->PlayButton();
    log::Info("Something went wrong! Check your internet connection...");
}

void UserManagerHome::ResetAllPrefs() {
    // One entry for each stadium, all empty but the first, so the stadium table must hold at least
    // one: front() needs an entry.
    std::vector<std::string> unlocked(GameData::intl_stadiumsdata.size());
    unlocked.front() = GameData::FREE_STADIUM_ID;
    prefs_lists::Set(PreferenceUtility::kStadiumUnlocksKey, unlocked);
    Prefs::SetInt("PREFS_FRESH_INSTALL", 1);
}

bool UserManagerHome::IsLoading() const {
    return PanelLoading->ActiveSelf();
}

}  // namespace game
