/*
 * Handles the ways out of a pause, during which the manager holds the time scale at 0. Resume and
 * home restore the scale, while choosing players leaves it at 0 and returns to this menu through
 * the selector's callback.
 */
#include "game/legacy/net_practice/net_practice_pause_menu.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/legacy/net_practice/net_practice_manager.h"
#include "game/legacy/net_practice/net_practice_player_selector.h"

namespace game {

REGISTER(NetPracticePauseMenu);

void NetPracticePauseMenu::OnResumeClicked() {
    Enable(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void NetPracticePauseMenu::OnHomeClicked() {
    Enable(false);
    // Restored before the load, since the scale is not tied to this scene.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    scenes::Load(scene_names::kLoadingHome);
}

void NetPracticePauseMenu::OnSelectorClicked() {
    Enable(false);
    manager->ChoosingPlayers();
    selector->Show(
        [menu = Ref<NetPracticePauseMenu>(this)](NetPracticePlayerSelector::Play play,
                                                 NetPracticePlayerSelector::Batsman& batsman,
                                                 NetPracticePlayerSelector::Bowler& bowler) {
            if (!menu) return;
            // This runs `Begin` with the time scale still 0, so the new delivery waits for Resume.
            menu->manager->PlayersSelected(play, batsman, bowler);
            menu->Enable(true);
        },
        // It goes back to this menu, still paused, and not straight into play.
        "DONE");
}

}  // namespace game
