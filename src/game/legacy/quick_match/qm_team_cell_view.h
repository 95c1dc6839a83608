#pragma once

#include <functional>
#include <string>

#include "engine/ui/recycled_cell.h"
#include "game/legacy/quick_match/qm_team_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}

namespace game {

/// A flag on a quick-match team wheel.
class QMTeamCellView : public ui::RecycledCell {
public:
    void SetData(const QMTeamCellData& data);
    /// Tells the tap callback the cell's team.
    void CellButton_OnClick();

    Ref<ui::Image> teamFlag;
    std::string teamId;
    std::function<void(const std::string&)> cellButtonClicked;

private:
    QMTeamCellData data;

    REFLECT(QMTeamCellView, teamFlag, CellButton_OnClick);
};

}  // namespace game
