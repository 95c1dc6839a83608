#pragma once

#include "engine/core/event.h"
#include "game/match/match_enums.h"
#include "game/offline_modes/world_cup/match_innings_score_card.h"

namespace game {

enum class MatchStatus { NotStarted, Running, Complete, Abandoned };

/// One World Cup match. In the user's, the computer has batted first.
struct MatchScoreCard {
    MatchInningsScoreCard firstInnings, secondInnings;
    MatchStatus matchStatus{};
    int targetRuns = 0;
    std::string winningTeamName;
    /// The user's batsman is left-handed.
    bool batterDominantHand = false;
    Event<> OnUserScoreUpdate;

    void AddScoreForSecondInnings(int runsScored, bool isWkt);
    /// Completes the match if the user has passed the computer's total.
    bool CheckForResult();
    /// Completes the match unless the totals are level.
    void UserGameOverCheckResult();

    bool IsChaseOver() const { return secondInnings.TotalScore >= targetRuns; }
    bool IsGameTied() const { return firstInnings.TotalScore == secondInnings.TotalScore; }
    bool IsSecondInningsOversCompleted() const { return secondInnings.IsOversCompleted(); }
    bool IsFirstBallOfAnyOver() const {
        return secondInnings.ballsCompleted == 0 && !IsSecondInningsOversCompleted();
    }
    int GetUserLastBallScore() const { return secondInnings.lastBallScore; }
    /// Of the first innings.
    int GetCurrentBalls() const { return firstInnings.GetCurrentBalls(); }
    std::string GetOversDetailsSecondInnings() const { return secondInnings.GetTotalOvers(); }
    BowlingType GetCurrentBowlerBowlingType() const;
};

}  // namespace game
