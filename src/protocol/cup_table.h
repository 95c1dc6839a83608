#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "protocol/cup_match.h"

namespace protocol {

/// The World Cup's group standings: one row a side, always sorted by points, net run rate and
/// name. The game books its matches here as they end; the server books a saved run's again to
/// check the semi-finals that it names, so both reckon a place alike.
struct CupTable {
    struct TableRow {
        std::string teamName;
        int matchesPlayed = 0, matchesWon = 0, matchesLost = 0;
        float netRr = 0;  ///< Worked out in single precision, which ties break by.
        int totalPoints = 0, totalRunsScored = 0, totalBallsFaced = 0, totalRunsGiven = 0,
            totalBallsBowled = 0;

        REFLECT(TableRow, teamName, matchesPlayed, matchesWon, matchesLost, netRr, totalPoints,
                totalRunsScored, totalBallsFaced, totalRunsGiven, totalBallsBowled);
    };

    /// What a side made in one innings.
    struct Innings {
        int runs = 0, balls = 0;
    };

    std::vector<TableRow> tournamentStandings;

    /// One zeroed row to each side, in place of what the table held.
    void SetTeams(const std::vector<std::string>& teams);
    /// A complete match. The loser is charged a whole innings however short it was, and the
    /// winner as having bowled one.
    void AddWin(const std::string& winner, Innings winning, const std::string& loser,
                int losingRuns);
    /// A match that the player abandoned: the winner gains the points alone, and the player has
    /// made no runs in a whole innings.
    void AddAbandoned(const std::string& winner, const std::string& loser);
    /// The sides, best first.
    std::vector<std::string> Teams() const;

private:
    void Book(const std::string& team, bool won, Innings batted, Innings bowled);
    void SortTable();

    REFLECT(CupTable, tournamentStandings);
};

}  // namespace protocol
