/*
 * Registers the team cell, which adds nothing to its base class.
 */
#include "game/legacy/multiplayer_teams/mp_team_cell_view.h"

#include "engine/ui/image.h"

namespace game {

REGISTER(MPTeamCellView);

}  // namespace game
