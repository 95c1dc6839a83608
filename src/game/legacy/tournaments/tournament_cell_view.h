#pragma once

#include <functional>

#include "engine/ui/recycled_cell.h"
#include "game/legacy/tournaments/tournament_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// A picture card of the list of tournaments, with its lock or its coming-soon badge.
class TournamentCellView : public ui::RecycledCell {
public:
    std::function<void(int formatId)> cellButtonClicked;
    int tournamentId = 0;
    bool isUnlocked = false;

    void SetData(const TournamentCellData& row);
    void RefreshCellView() override;
    bool IsTournamentUnlocked() const;
    void CellButton_OnClick();

private:
    void ShowBadges(bool unlocked);

    Ref<ui::Label> txtName;
    Ref<ui::Button> buttonTournament;
    Ref<ui::Image> picture;
    Ref<Node> Lock, ComingSoon;
    /// The price or the level that unlocks it, under the lock.
    OptionalRef<ui::Label> txtPrice;

    REFLECT(TournamentCellView, txtName, buttonTournament, picture, Lock, ComingSoon, txtPrice,
            CellButton_OnClick);
};

}  // namespace game
