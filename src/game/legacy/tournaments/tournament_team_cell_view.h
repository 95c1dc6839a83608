#pragma once

#include <functional>
#include <string>

#include "engine/ui/recycled_cell.h"
#include "game/legacy/tournaments/tournament_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// A tournament's picture in the strip beside a team chooser.
class TournamentTeamCellView : public ui::RecycledCell {
public:
    std::function<void(const std::string& teamId)> cellButtonClicked;
    std::string teamId;

    void SetData(const TournamentTeamCellData& row);
    void CellButton_OnClick();

private:
    Ref<ui::Label> txtName;
    Ref<ui::Image> picture;

    REFLECT(TournamentTeamCellView, txtName, picture, CellButton_OnClick);
};

}  // namespace game
