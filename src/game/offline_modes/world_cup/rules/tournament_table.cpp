/*
 * Builds the group standings from the list of countries and passes match results on to the
 * inherited table. Each of the two result methods ignores a card whose status is not its own, so a
 * card counts by at most one of them.
 */
#include "game/offline_modes/world_cup/rules/tournament_table.h"

namespace game {

TournamentTable TournamentTable::Of(const std::vector<CricketTeam>& teams) {
    std::vector<std::string> names;
    for (const CricketTeam& team : teams) names.push_back(team.teamName);
    TournamentTable table;
    table.SetTeams(names);
    return table;
}

void TournamentTable::AddResult(const MatchScoreCard& scoreCard) {
    if (scoreCard.matchStatus != MatchStatus::Complete) return;
    AddWin(scoreCard.GetWinningTeamName(),
           {scoreCard.GetWinningRuns(), scoreCard.GetWinningBalls()}, scoreCard.GetLosingTeamName(),
           scoreCard.GetLosingRuns());
}

void TournamentTable::AddUserAbandonedResult(const MatchScoreCard& scoreCard) {
    if (scoreCard.matchStatus != MatchStatus::Abandoned) return;
    // Takes the winner stored on the card, so that name must be set before the call; the loser is
    // whoever else played.
    AddAbandoned(scoreCard.winningTeamName, scoreCard.OpponentOf(scoreCard.winningTeamName));
}

}  // namespace game
