#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/recycling_list_source.h"
#include "game/legacy/stadiums/stadium_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class RecyclingList;
}

namespace game {

class SelectStadiumManager;
class StadiumCellView;

/// Fills the stadium list from the catalogue, one cell to a stadium, in its order.
class StadiumScrollController : public Behaviour, public ui::RecyclingListSource {
public:
    static constexpr float kCellSize = 325;
    /// The World Cup of 2019 is played at only these.
    static constexpr int kWorldCup2019Format = 26;

    void InitData();
    /// Brings the stored ground under the mark when it is owned; otherwise the list stays at its
    /// first.
    void ShowStoredGround();
    int GetNumberOfCells(ui::RecyclingList& list) override;
    float GetCellViewSize(ui::RecyclingList& list, int dataIndex) override;
    ui::RecycledCell& GetCellView(ui::RecyclingList& list, int dataIndex, int cellIndex) override;
    void CellViewSelected(const std::string& stadiumId);
    std::string GetStadiumIdFromIndex(int index) const;
    /// Owned for good: the id is in the unlock list.
    bool IsStadiumUnlocked(const std::string& stadiumId) const;
    bool IsStadiumUnlocked(int index) const;
    void UpdateUnlockStatusToList(const std::string& stadiumId);
    bool isAllStadiumUnlocked() const;
    void SnapCells();
    int RowCount() const { return static_cast<int>(rows.size()); }

    Ref<ui::RecyclingList> myScroller;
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
