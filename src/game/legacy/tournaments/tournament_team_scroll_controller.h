#pragma once

#include <string>

#include "engine/ui/recycling_rows.h"
#include "game/legacy/tournaments/tournament_cell_data.h"
#include "game/legacy/tournaments/tournament_team_cell_view.h"
#include "game/prelude.h"

namespace game {

/// Feeds the strip of tournament pictures, 256 wide each; a tap on one chooses nothing.
class TournamentTeamScrollController
    : public ui::RecyclingRows<TournamentTeamCellData, TournamentTeamCellView, 256> {
public:
    void CellViewSelected(const std::string& /*id*/) {}

private:
    using Source = ui::RecyclingRows<TournamentTeamCellData, TournamentTeamCellView, 256>;

    void Start() override;
    void Fill(TournamentTeamCellView& cell, const TournamentTeamCellData& row) override;

    std::string resourcesPath;

    REFLECT_DERIVED(TournamentTeamScrollController, Source, resourcesPath);
};

}  // namespace game
