/*
 * Shows the flag found under the row's path and answers a tap with the id from the last SetData,
 * so a reused cell reports its present team.
 */
#include "game/legacy/quick_match/qm_team_cell_view.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

REGISTER(QMTeamCellView);

void QMTeamCellView::SetData(const QMTeamCellData& row) {
    data = row;
    teamId = row.teamId;
    teamFlag->SetSprite(Asset<Sprite>::Find(row.spritePath));
}

void QMTeamCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(teamId);
}

}  // namespace game
