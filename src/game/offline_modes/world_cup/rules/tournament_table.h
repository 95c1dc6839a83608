#pragma once

#include "game/offline_modes/world_cup/match_score_card.h"

namespace game {

/// The standings of the group stage, always sorted: by points, net run rate and name.
struct TournamentTable {
    struct TableRow {
        std::string teamName;
        int matchesPlayed = 0, matchesWon = 0, matchesLost = 0;
        float netRr = 0;
        int totalPoints = 0, totalRunsScored = 0, totalBallsFaced = 0, totalRunsGiven = 0,
            totalBallsBowled = 0;

        REFLECT(TableRow, teamName, matchesPlayed, matchesWon, matchesLost, netRr, totalPoints,
                totalRunsScored, totalBallsFaced, totalRunsGiven, totalBallsBowled);
    };

    std::vector<TableRow> tournamentStandings;

    static TournamentTable Of(const std::vector<CricketTeam>& teams);
    /// Only of a complete card. The loser is charged a full innings, however short it was.
    void AddResult(const MatchScoreCard& scoreCard);
    /// Only of an abandoned card that names its winner: the user has made no runs in a full
    /// innings.
    void AddUserAbandonedResult(const MatchScoreCard& scoreCard);

private:
    struct Innings {
        int runs = 0, balls = 0;
    };

    void Book(const std::string& team, bool won, Innings batted, Innings bowled);
    void SortTable();

    REFLECT(TournamentTable, tournamentStandings);
};

}  // namespace game
