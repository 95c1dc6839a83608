/*
 * Turns the stadium catalogue into rows and serves them to a recycling list as its cells. InitData
 * must run first: it builds the rows that the list's callbacks, the jump to the stored ground and
 * the taps all look up. A tap comes back from a cell as a stadium id, is turned into a row index,
 * and either scrolls the list or goes on to the selection manager. Each row carries a copy of its
 * unlock state, while the IsStadiumUnlocked methods read the stored list afresh.
 */
#include "game/legacy/stadiums/stadium_scroll_controller.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/stadiums/select_stadium_manager.h"
#include "game/legacy/stadiums/stadium_cell_view.h"
#include "game/legacy/stadiums/stadium_unlocks.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(StadiumScrollController);

void StadiumScrollController::InitData() {
    matchFormat = GameData::MatchFormat();
    rows.clear();
    for (const auto& [id, name] : GameData::intl_stadiumsdata) {
        // In format 26 the rows are just grounds 15 and 16, so a row's index is not its place in
        // the catalogue.
        if (matchFormat == kWorldCup2019Format && id != "15" && id != "16") continue;
        rows.push_back({.stadiumId = id,
                        .stadiumName = text::Upper(name),
                        .isUnlocked = IsStadiumUnlocked(id),
                        .spritePath = resourcesPath + name});
    }
    // Comes after the rows are filled, because the list gets its cell count and contents from them
    // through this source.
    myScroller->SetSource(this);
}

int StadiumScrollController::GetNumberOfCells(ui::RecyclingList&) {
    return RowCount();
}

float StadiumScrollController::GetCellViewSize(ui::RecyclingList&, int) {
    return kCellSize;
}

ui::RecycledCell& StadiumScrollController::GetCellView(ui::RecyclingList& list, int dataIndex,
                                                       int) {
    const Ref<StadiumCellView> cell = list.TakeCell(cellViewPrefab)->node->Get<StadiumCellView>();
    // A cell taken from the list may have shown another row before, so its data and its callback
    // are both set on each call. An index outside the rows throws.
    cell->SetData(rows.at(dataIndex));
    myScroller->scrollView->inertia = true;
    cell->cellButtonClicked = WhileAlive(this, &StadiumScrollController::CellViewSelected);
    return *cell;
}

void StadiumScrollController::ShowStoredGround() {
    // A ground owned for every match to come is where the screen opens, not the list's first.
    const std::string stored = Prefs::GetString(GameData::PREFS_SELECTED_STADIUM);
    const auto row = std::ranges::find(rows, stored, &StadiumCellData::stadiumId);
    // The row's own flag decides here, so it must be current: InitData reads it and
    // UpdateUnlockStatusToList raises it.
    if (row == rows.end() || !row->isUnlocked) return;
    myScroller->JumpToDataIndex(static_cast<int>(row - rows.begin()));
}

void StadiumScrollController::CellViewSelected(const std::string& stadiumId) {
    // A ground beside the mark comes under it, and is bought or chosen only by a tap there: the
    // one chosen is always the one marked, and never one the player only meant to look at.
    const auto row = std::ranges::find(rows, stadiumId, &StadiumCellData::stadiumId);
    if (row == rows.end()) return;
    const int index = static_cast<int>(row - rows.begin());
    // The mark lies kCentreMark beyond the scroll position, and the cell found there is the marked
    // one. With row 2 marked, a tap on row 4 only glides to it; a second tap, once row 4 is under
    // the mark, selects it.
    const int marked = myScroller->GetCellViewIndexAtPosition(myScroller->ScrollPosition() +
                                                              SelectStadiumManager::kCentreMark);
    if (index != marked) return myScroller->GlideToDataIndex(index);
    selectStadiumManager->OnStadiumSelected(stadiumId);
}

std::string StadiumScrollController::GetStadiumIdFromIndex(int index) const {
    return rows.at(index).stadiumId;
}

bool StadiumScrollController::IsStadiumUnlocked(const std::string& stadiumId) const {
    return StadiumUnlocks::IsUnlocked(stadiumId);
}

bool StadiumScrollController::IsStadiumUnlocked(int index) const {
    // The bounds are tested before the row is read, so -1 or an index equal to the row count gives
    // false, where GetStadiumIdFromIndex would throw.
    return index >= 0 && index < RowCount() && IsStadiumUnlocked(rows[index].stadiumId);
}

// Changes just the copy in the rows and stores nothing; a cell already on screen takes it up at
// its next SetData.
void StadiumScrollController::UpdateUnlockStatusToList(const std::string& stadiumId) {
    for (StadiumCellData& row : rows) {
        if (row.stadiumId == stadiumId) row.isUnlocked = true;
    }
}

// Asks only about the grounds listed, so in format 26 owning 15 and 16 is enough. With no rows the
// answer is true.
bool StadiumScrollController::isAllStadiumUnlocked() const {
    for (int index = 0; index < RowCount(); ++index) {
        if (!IsStadiumUnlocked(index)) return false;
    }
    return true;
}

void StadiumScrollController::SnapCells() {
    myScroller->Snap();
}

}  // namespace game
