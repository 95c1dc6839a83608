#include "game/legacy/modes/modes_manager.h"

#include "game/foundation/config/game_data.h"
#include "game/legacy/home/home_ui_manager.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ModesManager);

void ModesManager::OnModeSelected(int matchFormatId) {
    // The home's tiles come here straight, and the list's cards by its controller.
    SFXManager::Click();
    switch (matchFormatId) {
        case 18: return homeUIManager->ShowMsgPopUp(LegacySceneRouter::kComingSoon, true);
        // The test series has a set-up of its own; the router's format 2 is the quick match's
        // (the auction's mode below).
        case 2:
            platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatTestSeries);
            return LegacySceneRouter::LoadOrAnnounce(LegacySceneRouter::SceneForMode(2));
        case 15:
        case 16:
        case 25: return LegacySceneRouter::StartFormat(matchFormatId);
        // The auction's button starts the series of old.
        case 19: return LegacySceneRouter::StartFormat(GameData::kFormatTestSeries);
        default: return;
    }
}

}  // namespace game
