/*
 * Keeps running totals for each side and reworks its net run rate from them whenever a match is
 * booked. AddWin and AddAbandoned turn one match into two calls of Book, one for each side, and
 * sort only after both, so the rows are in order again when they return.
 */
#include "protocol/cup_table.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace protocol {
namespace {

constexpr int kPointsForAWin = 2;

// Balls count as fractions of an over: 40 runs from 12 balls make 20 an over.
float RunsAnOver(int runs, int balls) {
    return static_cast<float>(runs) / (static_cast<float>(balls) / kCupBallsPerOver);
}

}  // namespace

void CupTable::SetTeams(const std::vector<std::string>& teams) {
    tournamentStandings.clear();
    for (const std::string& team : teams) tournamentStandings.push_back({.teamName = team});
    SortTable();
}

void CupTable::AddWin(const std::string& winner, Innings winning, const std::string& loser,
                      int losingRuns) {
    // If the winner made 40 from 12 balls against 30, its rate is 20 - 10 = +10 and the loser's is
    // -10.
    const Innings losing{losingRuns, kCupBalls};
    Book(winner, true, winning, losing);
    Book(loser, false, losing, winning);
    SortTable();
}

void CupTable::AddAbandoned(const std::string& winner, const std::string& loser) {
    Book(winner, true, {}, {});
    Book(loser, false, {0, kCupBalls}, {});
    SortTable();
}

std::vector<std::string> CupTable::Teams() const {
    std::vector<std::string> teams;
    for (const TableRow& row : tournamentStandings) teams.push_back(row.teamName);
    return teams;
}

void CupTable::Book(const std::string& team, bool won, Innings batted, Innings bowled) {
    const auto row = std::ranges::find(tournamentStandings, team, &TableRow::teamName);
    // A name that has no row is passed over, while the other side of the match is still booked.
    if (row == tournamentStandings.end()) return;
    ++row->matchesPlayed;
    ++(won ? row->matchesWon : row->matchesLost);
    row->totalPoints += won ? kPointsForAWin : 0;
    row->totalRunsScored += batted.runs;
    row->totalBallsFaced += batted.balls;
    row->totalRunsGiven += bowled.runs;
    row->totalBallsBowled += bowled.balls;
    // No balls yet on one side gives no number, which counts as a rate of nothing.
    const float rate = RunsAnOver(row->totalRunsScored, row->totalBallsFaced) -
                       RunsAnOver(row->totalRunsGiven, row->totalBallsBowled);
    // Left in the row, a not-a-number would compare false with everything and break the strict
    // order that the sort relies on.
    row->netRr = std::isnan(rate) ? 0 : rate;
}

void CupTable::SortTable() {
    std::ranges::stable_sort(tournamentStandings, [](const TableRow& a, const TableRow& b) {
        // Points and rate are swapped between the two sides to put the highest first; the name is
        // swapped the other way, so that full ties run alphabetically.
        return std::tie(b.totalPoints, b.netRr, a.teamName) <
               std::tie(a.totalPoints, a.netRr, b.teamName);
    });
}

}  // namespace protocol
