/*
 * Fills the lobby's rows from the data handed to them and passes a tapped country on to the
 * lobby's manager. The rows work out no results or standings themselves.
 */
#include "game/offline_modes/world_cup/lobby/lobby_rows.h"

#include "engine/core/text.h"
#include "game/offline_modes/world_cup/lobby/tournament_ui_manager.h"

namespace game {

REGISTER(SingleTeamNameChooser);
REGISTER(TournamentFixturePrefabController);
REGISTER(SingleTableRowController);

void SingleTeamNameChooser::OnSelected() {
    world_cup::TournamentUIManager::Instance->ChosenTeam(teamName);
}

void TournamentFixturePrefabController::SetUpTextUI(const MatchScoreCard& match) {
    teamOne->Show(match.teamOneName);
    teamTwo->Show(match.teamTwoName);
    dateTxt->SetText(DateLabel(match.Date));
    placeTxt->SetText(PlaceLabel(match.Place));
    winnerText->SetText(match.GetWinningTeamName());
    // The marks go by name, so a winning name that is neither team's leaves both hidden while the
    // text still shows it.
    leftWinner->SetActive(match.GetWinningTeamName() == match.teamOneName);
    rightWinner->SetActive(match.GetWinningTeamName() == match.teamTwoName);
}

void SingleTableRowController::SetUpRow(int serial, const TournamentTable::TableRow& row) {
    country->Show(row.teamName);
    // The position comes from the caller; the table row is not asked for it, so the caller has to
    // pass rows in order.
    snoText->SetText(std::to_string(serial));
    playedText->SetText(std::to_string(row.matchesPlayed));
    winText->SetText(std::to_string(row.matchesWon));
    loseText->SetText(std::to_string(row.matchesLost));
    netRrText->SetText(text::Number(row.netRr, "F2"));
    pointsText->SetText(std::to_string(row.totalPoints));
}

}  // namespace game
