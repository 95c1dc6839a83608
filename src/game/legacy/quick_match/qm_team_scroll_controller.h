#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/recycling_list_source.h"
#include "game/foundation/players/match_player.h"
#include "game/legacy/quick_match/qm_team_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class RecyclingList;
}

namespace game {

class QMTeamCellView;
class QuickMatchManager;
class XMLGamePlayers;

/// A wheel of team flags of one team type, filled from the team database. The two sides'
/// wheels (`QMPlayerTeamScrollController`, `QMOppoTeamScrollController`) share this shape.
class QMTeamScrollController : public Behaviour, public ui::RecyclingListSource {
public:
    /// The teams of that type in the database's order, or only those of `only` when it names
    /// any; the table must have been built.
    void InitData(const std::string& teamType, std::span<const std::string_view> only = {});
    int GetNumberOfCells(ui::RecyclingList& list) override;
    float GetCellViewSize(ui::RecyclingList& list, int dataIndex) override;
    ui::RecycledCell& GetCellView(ui::RecyclingList& list, int dataIndex, int cellIndex) override;
    /// Glides the team tapped under the wheel's centre mark, which chooses.
    void CellViewSelected(const std::string& teamId);
    std::string GetTeamIdFromIndex(int index) const;
    std::string GetTeamNameFromIndex(int index) const;
    /// The two ranks' mean, halves to the even neighbour.
    int GetTeamAvgRank(int index) const;
    void SnapCells();
    int RowCount() const { return static_cast<int>(_data.size()); }

    static constexpr float kCellSize = 150;

    Ref<ui::RecyclingList> myScroller;
    Ref<QMTeamCellView> cellViewPrefab;
    Ref<QuickMatchManager> quickMatchManager;
    Ref<XMLGamePlayers> xmlGamePlayers;
    std::string resourcesPath = "sprites/teamtypes/";

protected:
    /// The user's wheel keeps its inertia on.
    virtual void OnCellFilled() {}

private:
    std::vector<QMTeamCellData> _data;
    std::vector<MatchTeam> myTeams;

    REFLECT(QMTeamScrollController, myScroller, cellViewPrefab, quickMatchManager, xmlGamePlayers,
            resourcesPath, SnapCells);
};

class QMPlayerTeamScrollController : public QMTeamScrollController {
protected:
    void OnCellFilled() override;

    REFLECT_DERIVED(QMPlayerTeamScrollController, QMTeamScrollController);
};

class QMOppoTeamScrollController : public QMTeamScrollController {
    REFLECT_DERIVED(QMOppoTeamScrollController, QMTeamScrollController);
};

}  // namespace game
