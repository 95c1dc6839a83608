#include "game/foundation/start_up/title_splash_manager.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/storage/classic_player.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(TitleSplashManager);

void TitleSplashManager::LoadHome() {
    if (FindByTag("sfx")) SFXManager::instance->PlayButton();
    ReadyPlayer();
    scenes::Load(scenes::Exists(scene_names::kLegacyHome) ? scene_names::kLegacyHome
                                                          : scene_names::kNetPractice);
}

void TitleSplashManager::ReadyPlayer() {
    ClassicPlayer::StoreGuest();
    platform::Prefs::SetString("S_CUR_PASSWORD", "");
    platform::Prefs::SetString("S_CUR_USER_LOGINTYPE", "3");
    // The starting balance is given once: seeding it on every pass would wipe out whatever the
    // player has since won or spent, and a lost or damaged file must not give it again.
    if (MyXMLPrefs::IsNewPlayer()) {
        MyXMLPrefs::SavePrefsCoins(GameData::FREE_COINS);
        MyXMLPrefs::SavePrefsTokens(GameData::FREE_TOKENS);
        MyXMLPrefs::SetPrefsTokensUsed(0);
    }
}

}  // namespace game
