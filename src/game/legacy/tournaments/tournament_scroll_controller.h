#pragma once

#include <string>

#include "engine/ui/recycling_rows.h"
#include "game/legacy/tournaments/tournament_cell_data.h"
#include "game/legacy/tournaments/tournament_cell_view.h"
#include "game/prelude.h"

namespace game {

class HomeUIManager;
class TournamentsManager;

/// Feeds the list of tournaments, and applies a tapped cell's rule. Each card is 390 wide.
class TournamentScrollController
    : public ui::RecyclingRows<TournamentCellData, TournamentCellView, 390> {
public:
    void CellViewSelected(int id);
    /// Remembers the format as the one offered, then offers it, or says why not.
    void IsUnlockPossible(int formatId);
    void UpdateUnlockStatusToList(int formatId);
    bool IsTournamentUnlocked(int id) const;

private:
    using Source = ui::RecyclingRows<TournamentCellData, TournamentCellView, 390>;

    void Awake() override;
    void Start() override;
    void Fill(TournamentCellView& cell, const TournamentCellData& row) override;

    Ref<TournamentsManager> tournamentsManager;
    Ref<HomeUIManager> homeUIManager;
    /// The pictures are named "icons/tournament_" and the format's id.
    std::string resourcesPath;
    Ref<Node> sfxObj;

    REFLECT_DERIVED(TournamentScrollController, Source, tournamentsManager, homeUIManager,
                    resourcesPath, CellViewSelected);
};

}  // namespace game
