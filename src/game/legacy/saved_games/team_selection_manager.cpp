/*
 * Runs the saved-match check as the screen starts; continuing loads the match's loading scene,
 * declining does nothing more.
 */
#include "game/legacy/saved_games/team_selection_manager.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/legacy/saved_games/saved_game_checker.h"

namespace game {

REGISTER(TeamSelectionManager);

void TeamSelectionManager::Start() {
    savedGameChecker->CheckSavedGames([] { scenes::Load(scene_names::kLoadingMatch); }, [] {});
}

}  // namespace game
