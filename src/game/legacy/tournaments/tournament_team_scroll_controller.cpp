/*
 * Builds one picture row per listed tournament id, with only its sprite path set, and passes the
 * rows to Show. Fill puts a row into its cell and routes the cell's tap to CellViewSelected,
 * testing its reference first.
 */
#include "game/legacy/tournaments/tournament_team_scroll_controller.h"

#include "game/foundation/config/game_data.h"

namespace game {

REGISTER(TournamentTeamScrollController);

void TournamentTeamScrollController::Start() {
    std::vector<TournamentTeamCellData> pictures;
    for (const int id : GameData::FYR_TOURNAMENT_FORMAT_IDS) {
        pictures.push_back(
            {.spritePath = fmt::format("{}/icons/tournament_{}", resourcesPath, id)});
    }
    Show(std::move(pictures));
}

void TournamentTeamScrollController::Fill(TournamentTeamCellView& cell,
                                          const TournamentTeamCellData& row) {
    cell.SetData(row);
    cell.cellButtonClicked = [self = Ref(this)](const std::string& id) {
        if (self) self->CellViewSelected(id);
    };
}

}  // namespace game
