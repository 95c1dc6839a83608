/*
 * Predicts the rest of an innings and returns it as runs for each batsman, without touching the
 * cards. It takes the same first steps as Fill, from the not-out list to the helper's prediction
 * and the quotas, but lets the plan play the balls on its own copy of the state.
 */
#include "game/batting/ai/auto_score.h"
#include "game/batting/ai/innings_plan.h"
#include "game/foundation/util/find.h"

namespace game {

std::optional<PredictionResult> AutoScore::GenerateBatsmenScoreList(
    int innings, float potentialRunRate, const MatchTeam& battingTeam,
    const Score::BattingCards& batsmenScore, int strikerId, int nonStrikerId, int targetScore,
    int scoreTaken, int totalBalls, int ballsComplete) {
    InningsPlan plan{.striker = strikerId, .nonStriker = nonStrikerId};
    for (const auto& [id, card] : batsmenScore) {
        if (card.isOut) {
            ++plan.fallen;
        } else {
            plan.notOut.push_back(id);
            // Gives each not-out batsman an entry from the start, so that one who never gets to
            // bat is in the result too.
            plan.result.runs[id] = {};
        }
    }
    // Nobody can bat on, so there is nothing to predict; callers must check for the empty result.
    if (plan.notOut.empty()) return std::nullopt;
    // The striker is put right first, so that the choice of a non-striker sees his new id.
    for (int* end : {&plan.striker, &plan.nonStriker}) {
        if (!Holds(plan.notOut, *end))
            *end = GetNotOutBatsmanId(plan.notOut, plan.striker, plan.nonStriker);
    }

    // The mode is not set and keeps its default, a complete innings.
    AutoScoreHelper::Situation now{.innings = innings,
                                   .potentialRunRate = potentialRunRate,
                                   .targetScore = targetScore,
                                   .curScore = scoreTaken,
                                   .totalOvers = totalBalls / BALLS_PER_OVER,
                                   .ballsComplete = ballsComplete,
                                   .predBalls = totalBalls - ballsComplete,
                                   .battingTeamRank = battingTeam.battingRank};
    for (const MatchPlayer& player : *battingTeam.players) {
        ++(IsSimulatedBatsman(player) ? now.totalBatsmen : now.totalBowlers);
        if (Holds(plan.notOut, player.id))
            ++(IsSimulatedBatsman(player) ? now.remainingBatsmen : now.remainingBowlers);
    }
    const auto [score, wickets, balls] = autoScoreHelper.GetPredictionResults(now);
    plan.result.targetScore = score;
    plan.result.totalWickets = wickets;
    plan.result.totalBalls = balls;

    // Quotas cover only the runs still to come, as the predicted score includes those already
    // made.
    plan.DealQuotas(plan.ChooseCandidates(*battingTeam.players), score - scoreTaken, batsmenScore);
    // From 90 after 72 balls to a predicted 150 after 120, 60 runs are spread over 48 balls.
    std::vector<int> byBall =
        LimitFragmentValues(score - scoreTaken, balls - ballsComplete, 6, std::array{5});
    Random().Shuffle(byBall);
    plan.PlayOut(byBall, scoreTaken, ballsComplete);
    return plan.result;
}

}  // namespace game
