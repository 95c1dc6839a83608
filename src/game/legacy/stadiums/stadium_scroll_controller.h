#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/legacy/scroller/cell_scroller_delegate.h"
#include "game/legacy/stadiums/stadium_cell_data.h"
#include "game/prelude.h"

namespace game {

class CellScroller;
class SelectStadiumManager;
class StadiumCellView;

/// Fills the stadium list from the catalogue, one cell to a stadium, in its order.
class StadiumScrollController : public Behaviour, public CellScrollerDelegate {
public:
    static constexpr float kCellSize = 325;
    /// The World Cup of 2019 is played at only these.
    static constexpr int kWorldCup2019Format = 26;

    void InitData();
    int GetNumberOfCells(CellScroller& scroller) override;
    float GetCellViewSize(CellScroller& scroller, int dataIndex) override;
    Ref<CellView> GetCellView(CellScroller& scroller, int dataIndex, int cellIndex) override;
    void CellViewSelected(const std::string& stadiumId);
    std::string GetStadiumIdFromIndex(int index) const;
    /// Owned for good: the id is in the unlock list.
    bool IsStadiumUnlocked(const std::string& stadiumId) const;
    bool IsStadiumUnlocked(int index) const;
    void UpdateUnlockStatusToList(const std::string& stadiumId);
    bool isAllStadiumUnlocked() const;
    void SnapCells();
    int RowCount() const { return static_cast<int>(rows.size()); }

    Ref<CellScroller> myScroller;
    Ref<StadiumCellView> cellViewPrefab;
    Ref<SelectStadiumManager> selectStadiumManager;
    std::string resourcesPath = "sprites/stadiums/";
    int matchFormat = 1;

private:
    std::vector<StadiumCellData> rows;

    REFLECT(StadiumScrollController, myScroller, cellViewPrefab, selectStadiumManager,
            resourcesPath, SnapCells);
};

}  // namespace game
