/*
 * Turns match format numbers into scene names and opens those scenes, showing a popup in place of
 * one that does not exist. StartFormat stores the format and loads the router scene, where
 * TeamLoading looks the stored format up through SceneForFormat again. The store therefore has to
 * come before the load.
 */
#include "game/legacy/modes/legacy_scene_router.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/popups/generic_popup.h"
#include "game/tournaments/stadiums/stadium_entry.h"
#include "platform/storage/prefs.h"

namespace game {

std::string LegacySceneRouter::SceneForFormat(int matchFormat) {
    switch (matchFormat) {
        case 3: return "SceneTeamSel_MPL";
        case 4: return "SceneTeamSel_CSL";
        case 5: return "SceneTeamSel_ICL";
        case 6: return "SceneTeamSel_SBL";
        case 8: return "SceneTeamSel_WORLD_CUP_50";
        case 9: return "SceneTeamSel_WORLD_CUP_20";
        case 11: return "SceneTeamSel_ASIA_CUP";
        case 15: return "SceneChallenges";
        case 16: return scene_names::kNetPractice;
        case 17: return "SceneTeamSel_GWK";
        case 19: return "SceneAuction_MPL";
        case 22: return "SceneEvents";
        case 23: return "SceneMyCareer";
        // The score-mode matchmaking of the live game is the match against another player.
        case 24: return scene_names::kMatchmaking;
        case 25: return "SceneTeamSel_ODISeries";
        case 26: return "SceneTeamSel_NEWWORLDCUP50";
        // Formats 2 and 18 end here too, as does a number that no case names.
        default: return scene_names::kQuickMatchSetUp;
    }
}

std::string LegacySceneRouter::SceneForMode(int matchFormat) {
    // The router's format 2 is the quick match's, which the home's QUICK MATCH starts.
    return matchFormat == GameData::kFormatTestSeries ? std::string(scene_names::kTestSeriesSetUp)
                                                      : SceneForFormat(matchFormat);
}

bool LegacySceneRouter::IsComingSoon(int matchFormat) {
    // Street cricket, the auction league's own mode and the legends' cup are not built.
    constexpr int kAnnounced[] = {18, 19, 20};
    // The list is needed beside the existence test: 18 falls through to the quick match's set-up,
    // so its scene can exist although the mode does not.
    return std::ranges::find(kAnnounced, matchFormat) != std::end(kAnnounced) ||
           !scenes::Exists(SceneForMode(matchFormat));
}

void LegacySceneRouter::StartFormat(int matchFormat) {
    const std::string scene = SceneForFormat(matchFormat);
    // Tested before the format is stored, so a refused mode leaves the earlier choice in the
    // preferences.
    if (!scenes::Exists(scene)) return AnnounceComingSoon(scene);
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, matchFormat);
    // Format 24 is stored like the others but skips the router scene, because matchmaking needs
    // its stadium chosen by StadiumEntry first.
    if (scene == scene_names::kMatchmaking) return StadiumEntry::OpenMatchmaking();
    scenes::Load(kRouterScene);
}

void LegacySceneRouter::OpenMatchmaking() {
    if (!scenes::Exists(scene_names::kMatchmaking))
        return AnnounceComingSoon(scene_names::kMatchmaking);
    StadiumEntry::OpenMatchmaking();
}

void LegacySceneRouter::LoadOrAnnounce(std::string_view scene) {
    if (!scenes::Exists(scene)) return AnnounceComingSoon(scene);
    scenes::Load(scene);
}

void LegacySceneRouter::AnnounceComingSoon(std::string_view scene) {
    log::Info("The scene {} is not in this build", scene);
    // With no popup alive, the log line above is the sole notice.
    if (!GenericPopup::instance) return;
    GenericPopup::instance->ShowPopup(
        {.Header = "COMING SOON", .Content = kComingSoon, .YesButtonString = "OK"});
}

}  // namespace game
