#pragma once

namespace game {

/// Predicts how an innings in progress will end.
class AutoScoreHelper {
public:
    static constexpr int COMPLETE_INNINGS_AUTOPLAY = 1, FIVEOVERS_AUTOPLAY = 2;

    struct SWOResult {
        int score = 0, wickets = 0, balls = 0;
    };
    /// An innings as it stands. "Batsmen" and "bowlers" are the two kinds in the batting side.
    struct Situation {
        /// 1 or 2.
        int innings = 1;
        float potentialRunRate = 0;
        int targetScore = 0, curScore = 0, totalOvers = 0, ballsComplete = 0;
        int totalBatsmen = 0, totalBowlers = 0, remainingBatsmen = 0, remainingBowlers = 0;
        /// How far ahead to look.
        int predBalls = 0;
        int battingTeamRank = 0;
        int mode = COMPLETE_INNINGS_AUTOPLAY;
    };

    SWOResult GetPredictionResults(const Situation& now);
    int GetPredictedScore(const Situation& now) const;
    int GetPredictedWickets(const Situation& now) const;
    /// The ball on which the target is reached.
    int GetPredictedBalls(const Situation& now) const;

    /// The same up to the moment when the batsman of that order, from 1, comes in.
    static SWOResult GetInterimPredictionResults(const Situation& now, int nextBatsmanBO);
    static int GetInterimPredictedScore(int targetScore, int curScore, int nextBatsmanBO);
    static int GetInterimPredictedWickets(int nextBatsmanBO) { return nextBatsmanBO - 1; }
    static int GetInterimPredictedBalls(int totOvers, int curBallsBowled, int nextBatsmanBO);

private:
    /// Of the latest prediction. A target of 1 is reached off the first ball.
    int ActualTargetScore = 0;
};

}  // namespace game
