#pragma once

#include "game/offline_modes/world_cup/cricket_player.h"
#include "protocol/cup_match.h"

namespace game {

enum class BatsmanStatus { DidNotBat, Out, NotOut, RetiredHurt };

/// Balls counted by the runs that they gave.
struct BallCounts {
    int fours = 0, sixers = 0, dots = 0, twos = 0, threes = 0, ones = 0;

    /// A doubled ball (`isPowerUp`) of 2, 4 or 6 counts as the runs that were hit; 8 and 12 are a
    /// doubled four and six.
    void Count(int runs, bool isPowerUp);
};

struct CricketBatsmanStats : BallCounts {
    std::string batsmanOrvaId;
    int runsTaken = 0, ballsFaced = 0;
    BatsmanStatus batsmanStatus{};
};

struct CricketBowlerStats : BallCounts {
    std::string bowlerOrvaId;
    int ballsBowled = 0, runsGiven = 0, wicketsTaken = 0;
};

/// One innings of a World Cup match. Only the sides and the totals are saved.
struct MatchInningsScoreCard {
    /// As `lastBallScore`: the last ball took a wicket.
    static constexpr int kWicketBall = 100;
    static constexpr int kFullOvers = protocol::kCupOvers,
                         kBallsPerOver = protocol::kCupBallsPerOver,
                         kFullBalls = protocol::kCupBalls;

    std::string BattingTeamName, BowlingTeamName;
    std::string currentBatsmanOrvaId, currentBowlerOrvaId;
    /// One entry to each player who has faced or bowled a ball.
    std::vector<CricketBatsmanStats> battingScorecard;
    std::vector<CricketBowlerStats> bowlingScorecard;
    /// Ball marks, each "over.ball" of the ball, and for fielding and shots "-" and the name:
    /// "0.3", "1.2-Superman".
    std::vector<std::string> specialShotUsed, powerUpsUsed, specialFieldingUsed;
    int oversCompleted = 0, ballsCompleted = 0, totalOvers = kFullOvers;
    int TotalScore = 0, totalWickets = 0, lastBallScore = 0;
    /// A wicket clears it.
    bool hasBatsmanBeenSelected = false;

    /// Wipes the score; the sides and the current players stay.
    void ResetInnings(int overs);
    void SetUpTeams(const std::string& batTeam, const std::string& bowlTeam, int overs);
    void SetCurrentBatsman(const std::string& id);
    /// Draws among those who have not bowled; when all have, the same one carries on.
    void AutoSelectNextBowler();
    /// Ignored once the overs are used up.
    void AddBallResult(int runsScored, bool isWkt, bool isPowerUp = false,
                       const std::string& fieldingName = "", const std::string& shotName = "");

    const CricketPlayer& GetCurrentBatsmanData() const;
    /// The one at the other end: the first of the side who has yet to bat, else the first other
    /// one; a side of one has only the current batsman.
    const CricketPlayer& GetPartnerBatsmanData() const;
    const CricketPlayer& GetCurrentBowlerData() const;
    bool IsOversCompleted() const { return oversCompleted == totalOvers; }
    int GetCurrentBalls() const { return oversCompleted * kBallsPerOver + ballsCompleted; }
    /// "27 / 2".
    std::string GetTotalScore() const;
    /// "1.4".
    std::string GetTotalOvers() const;

    REFLECT(MatchInningsScoreCard, BattingTeamName, BowlingTeamName, oversCompleted, ballsCompleted,
            TotalScore, totalWickets);
};

}  // namespace game
