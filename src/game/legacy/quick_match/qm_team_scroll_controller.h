#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/legacy/quick_match/qm_team_cell_data.h"
#include "game/legacy/scroller/cell_scroller_delegate.h"
#include "game/prelude.h"

namespace game {

class CellScroller;
class QMTeamCellView;
class QuickMatchManager;
class XMLGamePlayers;

/// A wheel of team flags of one team type, filled from the team database. The two sides'
/// wheels (`QMPlayerTeamScrollController`, `QMOppoTeamScrollController`) share this shape.
class QMTeamScrollController : public Behaviour, public CellScrollerDelegate {
public:
    /// The teams of that type in the database's order; the table must have been built.
    void InitData(const std::string& teamType);
    int GetNumberOfCells(CellScroller& scroller) override;
    float GetCellViewSize(CellScroller& scroller, int dataIndex) override;
    Ref<CellView> GetCellView(CellScroller& scroller, int dataIndex, int cellIndex) override;
    /// Does nothing: the wheel's centre mark chooses.
    void CellViewSelected(const std::string&) {}
    std::string GetTeamIdFromIndex(int index) const;
    std::string GetTeamNameFromIndex(int index) const;
    /// The two ranks' mean, halves to the even neighbour.
    int GetTeamAvgRank(int index) const;
    void SnapCells();
    int RowCount() const { return static_cast<int>(_data.size()); }

    static constexpr float kCellSize = 150;

    Ref<CellScroller> myScroller;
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
