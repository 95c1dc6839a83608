/*
 * Puts one picture row into a cell and reports taps with the row's teamId. The name label is
 * blanked, so row.teamName is not drawn.
 */
#include "game/legacy/tournaments/tournament_team_cell_view.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(TournamentTeamCellView);

void TournamentTeamCellView::SetData(const TournamentTeamCellData& row) {
    txtName->SetText("");
    teamId = row.teamId;
    picture->SetSprite(Asset<Sprite>::Find(row.spritePath));
}

void TournamentTeamCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(teamId);
}

}  // namespace game
