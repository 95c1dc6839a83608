/*
 * Turns the scroll view's inertia on from the base list's fill hook, so that the team list keeps
 * gliding after a drag is let go.
 */
#include "game/legacy/multiplayer_teams/mp_player_team_scroll_controller.h"

#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/legacy/multiplayer_teams/multi_player_match_manager.h"
#include "game/legacy/quick_match/qm_team_cell_view.h"
#include "game/legacy/quick_match/quick_match_manager.h"

namespace game {

REGISTER(MPPlayerTeamScrollController);

void MPPlayerTeamScrollController::OnCellFilled() {
    myScroller->scrollView->inertia = true;
}

}  // namespace game
