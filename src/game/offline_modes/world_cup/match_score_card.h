#pragma once

#include "engine/core/event.h"
#include "game/match/match_enums.h"
#include "game/offline_modes/world_cup/match_innings_score_card.h"
#include "game/offline_modes/world_cup/world_cup_data.h"

namespace game {

using MatchStatus = protocol::CupMatchStatus;

/// One World Cup match. In the user's, the computer bats the first innings.
struct MatchScoreCard {
    std::string teamOneName, teamTwoName;
    MatchInningsScoreCard firstInnings, secondInnings;
    std::string Date, Time, Place, MatchName;
    StadiumNames stadiumName{};
    bool isMatchSimulated = false, isSuperOver = false;
    MatchStatus matchStatus{};
    int targetRuns = 0, totalOvers = 0;
    std::string winningTeamName;
    /// The user's batsman is left-handed.
    bool batterDominantHand = false;
    /// When the target is set, and after each ball of the second innings.
    Event<> OnUserScoreUpdate;
    /// After that, with the ball's runs.
    Event<int> OnSecondInningsBall;

    /// A fresh match, in which `teamA` bats first.
    void SetSimGame(const std::string& teamA, const std::string& teamB, int matchOvers);
    /// Has the user's side bat second.
    void SetUserBattleGame(const std::string& userTeamName);
    /// Both wipe the two innings.
    void AddOversForSuperOver();
    void ResetUserInnings();
    void FirstInningsCompleted();
    /// The flag and the names are the innings' ball marks.
    void AddScoreForFirstInnings(int runsScored, bool isWkt, bool isPowerUp = false,
                                 const std::string& fieldingName = "",
                                 const std::string& shotName = "");
    void AddScoreForSecondInnings(int runsScored, bool isWkt, bool isPowerUp = false,
                                  const std::string& fieldingName = "",
                                  const std::string& shotName = "");

    /// Completes the match if the second innings is ahead.
    bool CheckForResult();
    /// Completes the match if the first innings is ahead.
    bool CheckForResultSuperOverSim();
    /// Completes the match unless the totals are level.
    void UserGameOverCheckResult();

    bool Involves(std::string_view team) const {
        return teamOneName == team || teamTwoName == team;
    }
    const std::string& OpponentOf(std::string_view team) const {
        return teamOneName == team ? teamTwoName : teamOneName;
    }
    /// Empty while there is none.
    std::string GetWinningTeamName() const;
    std::string GetLosingTeamName() const;
    int GetWinningRuns() const { return InningsOf(true).TotalScore; }
    int GetLosingRuns() const { return InningsOf(false).TotalScore; }
    int GetWinningBalls() const { return InningsOf(true).GetCurrentBalls(); }

    bool IsChaseOver() const { return secondInnings.TotalScore >= targetRuns; }
    bool IsGameTied() const { return firstInnings.TotalScore == secondInnings.TotalScore; }
    bool IsSecondInningsOversCompleted() const { return secondInnings.IsOversCompleted(); }
    bool IsFirstBallOfAnyOver() const {
        return secondInnings.ballsCompleted == 0 &&
               secondInnings.oversCompleted < MatchInningsScoreCard::kFullOvers;
    }
    int GetUserLastBallScore() const { return secondInnings.lastBallScore; }
    /// Of the first innings.
    int GetCurrentBalls() const { return firstInnings.GetCurrentBalls(); }
    std::string GetOversDetailsSecondInnings() const { return secondInnings.GetTotalOvers(); }
    BowlingType GetCurrentBowlerBowlingType() const;
    /// Runs an over, reckoned on a full innings; not finite when no ball is left.
    float GetSecondInnsReqRate() const;
    /// Those of the chasing side who have not faced a ball.
    std::vector<CricketPlayer> GetListOfBatsmanReadyToPlay() const;

private:
    const MatchInningsScoreCard& InningsOf(bool winner) const;
    bool CompleteIfAhead(const MatchInningsScoreCard& innings, const MatchInningsScoreCard& other);
    void WipeInnings(int overs);

    REFLECT(MatchScoreCard, teamOneName, teamTwoName, firstInnings, secondInnings, Date, Time,
            Place, MatchName, stadiumName, isMatchSimulated, isSuperOver, matchStatus, totalOvers,
            winningTeamName, batterDominantHand);
};

}  // namespace game
