/*
 * Estimates the score, wickets and ball at which an innings, or a part of it, will end. The full
 * prediction spreads the expected run rate over the batsmen still to come, then adjusts the result
 * to the mode and, in a chase, to the target. It stores the target first, because the single
 * predictions read it to recognise a target of 1. The interim functions need no stored state and
 * scale a whole by a place in the batting order. Random spread makes repeated calls differ.
 */
#include "game/batting/ai/auto_score_helper.h"

#include "engine/core/random.h"
#include "game/prelude.h"

namespace game {
namespace {

constexpr int kBallsPerOver = 6, kPlayers = 11, kWickets = 10;
/// With fewer balls than this left, no more wickets are expected.
constexpr int kQuietBalls = 8;

/// `most` is excluded.
struct WicketRange {
    int overs, fewest, most;
};
// A 20-over innings sees 3 to 6 more wickets.
constexpr WicketRange kWicketRanges[] = {{2, 0, 2}, {5, 1, 3}, {10, 2, 4}, {20, 3, 7}, {50, 5, 11}};

/// Runs an over from those still to bat, give or take half a run. The side's rank is the share
/// that its batsmen score; its bowlers score the rest.
float RemainingRate(const AutoScoreHelper::Situation& now) {
    const float rate =
        now.potentialRunRate < 0 ? now.potentialRunRate : now.potentialRunRate - 0.1f;
    // At a rate of 8 and a rank of 80, 3 of 6 batsmen left give 3.2 and 5 of 5 bowlers 1.6,
    // together 4.8 an over. A kind that the side lacks adds 0, which avoids a division by zero.
    const auto part = [rate](int percent, int remaining, int total) {
        return total == 0 ? 0
                          : rate * static_cast<float>(percent * remaining) /
                                static_cast<float>(100 * total);
    };
    return Random().Range(-0.5f, 0.5f) +
           part(now.battingTeamRank, now.remainingBatsmen, now.totalBatsmen) +
           part(100 - now.battingTeamRank, now.remainingBowlers, now.totalBowlers);
}

/// The part of a whole that has gone by when that batsman comes in, and at least a little more
/// than has gone already.
int ShareBy(int battingOrder, float whole, int sofar) {
    const int share = math::RoundToInt(static_cast<float>(battingOrder - 1) / kWickets * whole);
    // Number 5 in a whole of 150 comes in at 60. If 70 have gone already, the answer is 70 plus a
    // fifth of 60, or 82, so it never lies behind the present state.
    if (sofar != 0 && sofar >= share) return sofar + math::RoundToInt(0.2 * share);
    return sofar >= 0 ? share : 0;
}

}  // namespace

AutoScoreHelper::SWOResult AutoScoreHelper::GetPredictionResults(const Situation& now) {
    // Must be set before the three predictions below, which would otherwise go by the target of an
    // earlier call.
    ActualTargetScore = now.targetScore;
    const int allBalls = now.totalOvers * kBallsPerOver;
    SWOResult result{GetPredictedScore(now), GetPredictedWickets(now), allBalls};
    if (now.mode != COMPLETE_INNINGS_AUTOPLAY) {
        // predBalls counts from now, while the result counts from the start of the innings.
        result.balls = now.predBalls + now.ballsComplete;
    } else if (now.innings != 1 && result.score >= now.targetScore) {
        // The chase succeeds, so the score stops at the target, and at most 9 wickets fall because
        // a side that is all out cannot go on to win.
        result = {now.targetScore, std::min(result.wickets, kWickets - 1), GetPredictedBalls(now)};
    }
    // GetPredictedBalls draws a new rate, and a slower one could place the winning ball beyond the
    // innings.
    result.balls = std::min(result.balls, allBalls);
    return result;
}

int AutoScoreHelper::GetPredictedScore(const Situation& now) const {
    if (ActualTargetScore == 1) return 1;
    return now.curScore +
           math::RoundToInt(RemainingRate(now) / kBallsPerOver * static_cast<float>(now.predBalls));
}

int AutoScoreHelper::GetPredictedBalls(const Situation& now) const {
    if (ActualTargetScore == 1) return 1;
    // After 60 balls with 48 to get at 8 an over, 36 more are needed, giving ball 96.
    return math::FloorToInt(now.ballsComplete +
                            static_cast<double>(kBallsPerOver * (now.targetScore - now.curScore)) /
                                RemainingRate(now));
}

int AutoScoreHelper::GetPredictedWickets(const Situation& now) const {
    if (ActualTargetScore == 1) return 0;
    // Counted from those not out: with 7 remaining, 4 have fallen.
    const int fallen = kPlayers - now.remainingBatsmen - now.remainingBowlers;
    const int allBalls = now.totalOvers * kBallsPerOver;
    if (now.mode == FIVEOVERS_AUTOPLAY)
        return now.predBalls < allBalls ? fallen + Random().Range(0, now.totalOvers == 50 ? 2 : 3)
                                        : 0;
    if (now.mode != COMPLETE_INNINGS_AUTOPLAY) return 0;

    const WicketRange* range =
        std::ranges::find(kWicketRanges, now.totalOvers, &WicketRange::overs);
    const bool moreFall =
        range != std::end(kWicketRanges) && allBalls - now.ballsComplete >= kQuietBalls;
    // The range is read only when one was found. A length missing from the table adds no wickets,
    // and the total stops at 10.
    return std::min(fallen + (moreFall ? Random().Range(range->fewest, range->most) : 0), kWickets);
}

AutoScoreHelper::SWOResult AutoScoreHelper::GetInterimPredictionResults(const Situation& now,
                                                                        int nextBatsmanBO) {
    return {GetInterimPredictedScore(now.targetScore, now.curScore, nextBatsmanBO),
            GetInterimPredictedWickets(nextBatsmanBO),
            GetInterimPredictedBalls(now.totalOvers, now.ballsComplete, nextBatsmanBO)};
}

int AutoScoreHelper::GetInterimPredictedScore(int targetScore, int curScore, int nextBatsmanBO) {
    // The target is shifted by up to 11 runs either way before the share is taken.
    return ShareBy(nextBatsmanBO, static_cast<float>(targetScore) + Random().Range(-11.0f, 11.0f),
                   curScore);
}

int AutoScoreHelper::GetInterimPredictedBalls(int totOvers, int curBallsBowled, int nextBatsmanBO) {
    return ShareBy(nextBatsmanBO,
                   static_cast<float>(totOvers * kBallsPerOver + Random().Range(-6, 6)),
                   curBallsBowled);
}

}  // namespace game
