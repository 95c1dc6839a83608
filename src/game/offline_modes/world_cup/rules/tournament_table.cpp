#include "game/offline_modes/world_cup/rules/tournament_table.h"

namespace game {
namespace {

constexpr int kPointsForAWin = 2;
constexpr int kFullInnings = MatchInningsScoreCard::kFullBalls;

float RunsAnOver(int runs, int balls) {
    return static_cast<float>(runs) /
           (static_cast<float>(balls) / MatchInningsScoreCard::kBallsPerOver);
}

}  // namespace

TournamentTable TournamentTable::Of(const std::vector<CricketTeam>& teams) {
    TournamentTable table;
    for (const CricketTeam& team : teams)
        table.tournamentStandings.push_back({.teamName = team.teamName});
    table.SortTable();
    return table;
}

void TournamentTable::AddResult(const MatchScoreCard& scoreCard) {
    if (scoreCard.matchStatus != MatchStatus::Complete) return;
    const Innings winning{scoreCard.GetWinningRuns(), scoreCard.GetWinningBalls()};
    const Innings losing{scoreCard.GetLosingRuns(), kFullInnings};
    Book(scoreCard.GetWinningTeamName(), true, winning, losing);
    Book(scoreCard.GetLosingTeamName(), false, losing, winning);
    SortTable();
}

void TournamentTable::AddUserAbandonedResult(const MatchScoreCard& scoreCard) {
    if (scoreCard.matchStatus != MatchStatus::Abandoned) return;
    Book(scoreCard.winningTeamName, true, {}, {});
    Book(scoreCard.OpponentOf(scoreCard.winningTeamName), false, {0, kFullInnings}, {});
    SortTable();
}

void TournamentTable::Book(const std::string& team, bool won, Innings batted, Innings bowled) {
    const auto row = std::ranges::find(tournamentStandings, team, &TableRow::teamName);
    if (row == tournamentStandings.end()) return;
    ++row->matchesPlayed;
    ++(won ? row->matchesWon : row->matchesLost);
    row->totalPoints += won ? kPointsForAWin : 0;
    row->totalRunsScored += batted.runs;
    row->totalBallsFaced += batted.balls;
    row->totalRunsGiven += bowled.runs;
    row->totalBallsBowled += bowled.balls;
    const float rate = RunsAnOver(row->totalRunsScored, row->totalBallsFaced) -
                       RunsAnOver(row->totalRunsGiven, row->totalBallsBowled);
    row->netRr = std::isnan(rate) ? 0 : rate;
}

void TournamentTable::SortTable() {
    std::ranges::stable_sort(tournamentStandings, [](const TableRow& a, const TableRow& b) {
        return std::tie(b.totalPoints, b.netRr, a.teamName) <
               std::tie(a.totalPoints, a.netRr, b.teamName);
    });
}

}  // namespace game
