/*
 * Loads the teams of one type into rows and serves them to a recycling list as flag cells.
 * InitData comes first: it fills the rows and then names itself the list's source, and the list
 * asks back for count, size and cells. A tapped cell returns through CellViewSelected, which only
 * moves the list.
 */
#include "game/legacy/quick_match/qm_team_scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/legacy/quick_match/qm_team_cell_view.h"
#include "game/legacy/quick_match/quick_match_manager.h"

namespace game {

REGISTER(QMTeamScrollController);
REGISTER(QMPlayerTeamScrollController);
REGISTER(QMOppoTeamScrollController);

void QMTeamScrollController::InitData(const std::string& teamType,
                                      std::span<const std::string_view> only) {
    myTeams = xmlGamePlayers->GetTeamsFromTeamType(teamType);
    if (!only.empty()) {
        // The teams that stay keep their order. An id in `only` that this type lacks adds no row,
        // so there can be fewer rows than names.
        std::erase_if(myTeams, [&](const MatchTeam& team) {
            return std::ranges::find(only, team.id) == only.end();
        });
    }
    _data.clear();
    for (const MatchTeam& team : myTeams) {
        _data.push_back({.teamId = team.id,
                         .teamName = team.name,
                         .battingRank = team.battingRank,
                         .bowlingRank = team.bowlingRank,
                         .spritePath = resourcesPath + text::Lower(teamType) + "/" + team.id});
    }
    // Comes after the rows are complete, because the list's questions are answered from them.
    myScroller->SetSource(this);
}

int QMTeamScrollController::GetNumberOfCells(ui::RecyclingList&) {
    return RowCount();
}

float QMTeamScrollController::GetCellViewSize(ui::RecyclingList&, int) {
    return kCellSize;
}

ui::RecycledCell& QMTeamScrollController::GetCellView(ui::RecyclingList& list, int dataIndex, int) {
    const Ref<QMTeamCellView> cell = list.TakeCell(cellViewPrefab)->node->Get<QMTeamCellView>();
    cell->SetData(_data.at(dataIndex));
    // Set at each fill, together with the data, so that a cell works whether it is new or reused.
    cell->cellButtonClicked = WhileAlive(this, &QMTeamScrollController::CellViewSelected);
    OnCellFilled();
    return *cell;
}

std::string QMTeamScrollController::GetTeamIdFromIndex(int index) const {
    return _data.at(index).teamId;
}

std::string QMTeamScrollController::GetTeamNameFromIndex(int index) const {
    return _data.at(index).teamName;
}

int QMTeamScrollController::GetTeamAvgRank(int index) const {
    const QMTeamCellData& row = _data.at(index);
    // In the default rounding mode ranks 3 and 4 give 3.5 and so 4, and ranks 4 and 5 give 4.5 and
    // also 4.
    return static_cast<int>(std::nearbyint((row.battingRank + row.bowlingRank) * 0.5));
}

void QMTeamScrollController::CellViewSelected(const std::string& teamId) {
    // The mark chooses: a tap on a badge beside it brings that team under it, as a swipe would.
    const auto row = std::ranges::find(_data, teamId, &QMTeamCellData::teamId);
    // An id without a row moves nothing.
    if (row == _data.end()) return;
    myScroller->GlideToDataIndex(static_cast<int>(row - _data.begin()));
}

void QMTeamScrollController::SnapCells() {
    myScroller->Snap();
}

// Runs for each cell filled, so inertia that was switched off comes back with the next fill.
void QMPlayerTeamScrollController::OnCellFilled() {
    myScroller->scrollView->inertia = true;
}

}  // namespace game
