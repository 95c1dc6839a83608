/*
 * Registers the two scene components that name and list teams.
 */
#include "game/foundation/players/xml_team.h"

namespace game {

REGISTER(XMLTeam);
REGISTER(XMLTeamContainer);

}  // namespace game
