#pragma once

#include "game/legacy/multiplayer_teams/mp_team_cell_data.h"
#include "game/legacy/quick_match/qm_team_cell_view.h"

namespace game {

/// A flag on the older multiplayer screen's team list.
class MPTeamCellView : public QMTeamCellView {
    REFLECT_DERIVED(MPTeamCellView, QMTeamCellView);
};

}  // namespace game
