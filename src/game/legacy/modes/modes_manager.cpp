#include "game/legacy/modes/modes_manager.h"

#include "game/foundation/config/game_data.h"
#include "game/legacy/home/home_ui_manager.h"
#include "game/legacy/modes/legacy_scene_router.h"

namespace game {

REGISTER(ModesManager);

void ModesManager::OnModeSelected(int matchFormatId) {
    switch (matchFormatId) {
        case 2:
        case 18: return homeUIManager->ShowMsgPopUp(LegacySceneRouter::kComingSoon, true);
        case 15:
        case 16:
        case 25: return LegacySceneRouter::StartFormat(matchFormatId);
        // The auction's button starts the series of old.
        case 19: return LegacySceneRouter::StartFormat(GameData::kFormatTestSeries);
        default: return;
    }
}

}  // namespace game
