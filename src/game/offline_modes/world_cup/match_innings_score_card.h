#pragma once

#include <string>
#include <vector>

#include "game/offline_modes/world_cup/cricket_player.h"

namespace game {

/// One innings of a World Cup match.
struct MatchInningsScoreCard {
    /// As `lastBallScore`: the last ball took a wicket.
    static constexpr int kWicketBall = 100;

    std::string BattingTeamName, BowlingTeamName;
    CricketPlayer currentBatsman, currentBowler;
    /// Those of the bowling side who have not had their over.
    std::vector<CricketPlayer> freshBowlers;
    int oversCompleted = 0, ballsCompleted = 0, totalOvers = 3;
    int TotalScore = 0, totalWickets = 0, lastBallScore = 0;
    /// A wicket clears it.
    bool hasBatsmanBeenSelected = false;

    /// Ignored once the overs are used up.
    void AddBallResult(int runsScored, bool isWkt);
    /// The same bowler carries on when all have bowled.
    void AutoSelectNextBowler();
    bool IsOversCompleted() const { return oversCompleted == totalOvers; }
    int GetCurrentBalls() const;
    /// "1.4".
    std::string GetTotalOvers() const;
};

}  // namespace game
