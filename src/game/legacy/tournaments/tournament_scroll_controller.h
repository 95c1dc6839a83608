#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/recycling_list_source.h"
#include "game/legacy/tournaments/tournament_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class RecyclingList;
}

namespace game {

class HomeUIManager;
class TournamentCellView;
class TournamentsManager;

/// Feeds the list of tournaments, and applies a tapped cell's rule.
class TournamentScrollController : public Behaviour, public ui::RecyclingListSource {
public:
    static constexpr float kCellSize = 390;

    int GetNumberOfCells(ui::RecyclingList& list) override;
    float GetCellViewSize(ui::RecyclingList& list, int dataIndex) override;
    ui::RecycledCell& GetCellView(ui::RecyclingList& list, int dataIndex, int cellIndex) override;

    void CellViewSelected(int id);
    /// Remembers the format as the one offered, then offers it, or says why not.
    void IsUnlockPossible(int formatId);
    void UpdateUnlockStatusToList(int formatId);
    bool IsTournamentUnlocked(int id) const;
    Ref<ui::RecyclingList> Scroller() const { return scroller; }
    const std::vector<TournamentCellData>& Rows() const { return rows; }

private:
    void Awake() override;
    void Start() override;

    std::vector<TournamentCellData> rows;
    Ref<ui::RecyclingList> scroller;
    Ref<TournamentCellView> cellTemplate;
    Ref<TournamentsManager> tournamentsManager;
    Ref<HomeUIManager> homeUIManager;
    /// The pictures are named "icons/tournament_" and the format's id.
    std::string resourcesPath;
    Ref<Node> sfxObj;

    REFLECT(TournamentScrollController, scroller, cellTemplate, tournamentsManager, homeUIManager,
            resourcesPath, CellViewSelected);
};

}  // namespace game
