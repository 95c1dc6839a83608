#include "game/legacy/tournaments/tournament_team_scroll_controller.h"

#include "engine/ui/recycling_list.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/tournaments/tournament_team_cell_view.h"

namespace game {

REGISTER(TournamentTeamScrollController);

void TournamentTeamScrollController::Start() {
    rows.clear();
    for (const int id : GameData::FYR_TOURNAMENT_FORMAT_IDS) {
        rows.push_back({.spritePath = fmt::format("{}/icons/tournament_{}", resourcesPath, id)});
    }
    scroller->SetSource(this);
}

int TournamentTeamScrollController::GetNumberOfCells(ui::RecyclingList&) {
    return static_cast<int>(rows.size());
}

float TournamentTeamScrollController::GetCellViewSize(ui::RecyclingList&, int) {
    return kCellSize;
}

ui::RecycledCell& TournamentTeamScrollController::GetCellView(ui::RecyclingList& list,
                                                              int dataIndex, int) {
    const Ref<TournamentTeamCellView> cell =
        list.TakeCell(cellTemplate)->node->Get<TournamentTeamCellView>();
    cell->SetData(rows.at(dataIndex));
    cell->cellButtonClicked = [self = Ref(this)](const std::string& id) {
        if (self) self->CellViewSelected(id);
    };
    return *cell;
}

}  // namespace game
