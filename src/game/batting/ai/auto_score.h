#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/ai/auto_score_helper.h"
#include "game/batting/ai/prediction_result.h"
#include "game/match/score/score.h"

namespace game {

/// Simulated cricket: the run rate to expect of a side, and a plan for its innings.
class AutoScore : public Behaviour {
public:
    using PredictionResult = game::PredictionResult;

    struct DefaultRunRate {
        MatchDifficulty matchDifficulty{};
        MatchOvers matchOvers{};
        float fromRunRate = 0, toRunRate = 0;

        REFLECT(DefaultRunRate, matchDifficulty, matchOvers, fromRunRate, toRunRate);
    };

    static constexpr int MAX_WICKETS = 10, BALLS_PER_OVER = 6;

    /// Drawn from the table's range; 0 without a row.
    float GetDefaultRunRate(MatchOvers matchOvers, MatchDifficulty matchDifficulty) const;
    static float GetPotentialRunRate(int battingRank, int bowlingRank, float defaultRunRate);
    static float GetPotentialRunRate(int targetScore, int totalOvers);
    static int GetTargetScore(float potentialRunRate, int overs);
    static int RandomizeTargetScore(int targetScore, int totalOvers, Innings innings);

    /// `innings` is 1 or 2. None when nobody is left to bat.
    std::optional<PredictionResult> GenerateBatsmenScoreList(
        int innings, float potentialRunRate, const MatchTeam& battingTeam,
        const Score::BattingCards& batsmenScore, int strikerId, int nonStrikerId, int targetScore,
        int scoreTaken, int totalBalls, int ballsComplete);

    /// Splits the total at random; `parts` bounds how uneven.
    static std::vector<int> FragmentValues(int total, int fragmentCount, int parts);
    /// Splits it into the runs of single balls. The last may overshoot a little.
    static std::vector<int> LimitFragmentValues(int total, int fragmentCount, int maximum,
                                                std::span<const int> omitValues);
    /// Makes it exactly `count` values that add up to the total.
    static std::vector<int> VerifyValues(std::vector<int> values, int total, int count);
    /// Who fills a vacant end; -1 for nobody.
    static int GetNotOutBatsmanId(const std::vector<int>& notOutIds, int strikerId,
                                  int nonStrikerId);

private:
    std::vector<DefaultRunRate> defaultRunRates;
    AutoScoreHelper autoScoreHelper;

    REFLECT(AutoScore, defaultRunRates);
};

}  // namespace game
