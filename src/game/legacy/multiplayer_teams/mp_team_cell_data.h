#pragma once

#include "game/legacy/quick_match/qm_team_cell_data.h"

namespace game {

/// One row of the older multiplayer screen's team list: a quick-match row by another name.
using MPTeamCellData = QMTeamCellData;

}  // namespace game
