/*
 * Plans the computer's innings and decides how boldly it bats at each ball. The plan comes from
 * AutoScore and is kept in predictionResult, from which quotas are dealt to the batsmen at the
 * crease. A wicket that leaves a quota well short renews the plan, and the next arrival triggers
 * the new deal. Ball by ball, GetInfluencedRuns weighs the score against AITargetScore, which the
 * plan or a real target sets, and against a randomly drawn risk rate. StartInnings should come
 * first, because the dealing and the risk rate read the values it stores.
 */
#include "game/batting/ai/ai_batting_controller.h"

#include "engine/ui/label.h"
#include "game/batting/ai/ai_batsman.h"
#include "game/batting/ai/auto_score.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"

namespace game {
namespace {

/// A whole number below `high`, or a real one up to it.
struct RateRange {
    float low, high;
    bool whole = false;

    // Whole(5, 8) gives 5, 6 or 7. Each call draws afresh, so a rate used as a threshold varies
    // from ball to ball.
    float Draw() const {
        return whole ? static_cast<float>(
                           Random().Range(static_cast<int>(low), static_cast<int>(high)))
                     : Random().Range(low, high);
    }
};
constexpr RateRange Whole(float low, float high) {
    return {low, high, true};
}

/// By difficulty from 1: a test match, then 2, 5, 10, 20 and 50 overs.
using RateTable = RateRange[3][6];
constexpr RateTable kRiskRates = {
    {Whole(5, 8), Whole(12, 19), Whole(12, 19), Whole(12, 19), Whole(12, 19), {6.5f, 7.5f}},
    {{4.5f, 7}, Whole(8, 13), Whole(9, 15), Whole(9, 15), {8.5f, 17}, {5.6f, 7.5f}},
    {Whole(4, 7), {8.5f, 12.5f}, {8.5f, 12.5f}, {8, 14.5f}, {8, 12}, {5.5f, 7.5f}},
};
// The test match column is exactly 1 at each difficulty, since Whole(1, 2) excludes 2.
constexpr RateTable kShameRates = {
    {Whole(1, 2), {1, 6}, {1, 6}, {1, 6}, {1, 6}, {1, 4.5f}},
    {Whole(1, 2), {1, 5.5f}, {1, 5.5f}, Whole(1, 5), Whole(1, 5), Whole(1, 4)},
    {Whole(1, 2), Whole(1, 5), Whole(1, 5), Whole(1, 5), Whole(1, 5), {1, 4}},
};

float DrawRate(const RateTable& table, int formatId, int overs, int difficulty,
               int otherwiseOvers) {
    constexpr std::array kOvers{2, 5, 10, 20, 50};
    // Keeps the row index inside the table; any other difficulty gets a rate of 0.
    if (difficulty < 1 || difficulty > 3) return 0;
    auto column = std::ranges::find(kOvers, overs);
    // A length without a column borrows that of otherwiseOvers, which must itself be in the list
    // or the index would run past the row.
    if (column == kOvers.end()) column = std::ranges::find(kOvers, otherwiseOvers);
    // Test matches take column 0 whatever their overs, hence the shift by one for the rest.
    return table[difficulty - 1]
                [formatId == GameData::kFormatTestSeries ? 0 : column - kOvers.begin() + 1]
                    .Draw();
}

}  // namespace

REGISTER(AIBattingController);

void AIBattingController::StartInnings() {
    matchFormatId = GameData::MatchFormat();
    matchDifficulty = battingController->matchManager->difficulty;
    totalOvers = GameData::StoredOvers();
}

bool AIBattingController::IsAllOut() const {
    return battingController->scoreController->Wickets() >= AutoScore::MAX_WICKETS;
}

// Replaces the whole plan, working from the present score and the batsmen now in. If AutoScore
// returns nothing, the plan is a default one, and DealQuota deals nothing from an empty list.
void AIBattingController::PlanInnings() {
    const Score& score = battingController->scoreController->score;
    predictionResult =
        battingController->matchManager->autoScore
            ->GenerateBatsmenScoreList(
                score.Innings(), score.PotentialRunRate(), battingController->battingTeam,
                score.GetBatsmenScore(), score.StrikerId(), score.NonStrikerId(),
                score.TargetRuns(), score.RunsTaken(), score.TotalOvers() * Score::BALLS_PER_OVER,
                score.BallsComplete())
            .value_or(PredictionResult());
}

void AIBattingController::UpdatePredictionResults() {
    if (IsAllOut()) return;
    PlanInnings();
    const int target = battingController->scoreController->TargetRuns();
    // A target of 0 means that none is set, so the planned score serves instead; in a chase the
    // real target wins.
    AITargetScore = target != 0 ? target : predictionResult.targetScore;
    if (aiTextPanel)
        aiTextPanel->SetText(fmt::format("AI> TARGET:{} BALLS:{} WICKETS:{}",
                                         predictionResult.targetScore, predictionResult.totalBalls,
                                         predictionResult.totalWickets));
}

void AIBattingController::BatsmenSelected(Ref<AIBatsman> first, Ref<AIBatsman> second) {
    batsman1 = first;
    batsman2 = second;
    SetScoresToBatsmen();
}

void AIBattingController::SetScoresToBatsmen() {
    // Quotas are for the computer's own innings, except in career format, where they are dealt
    // whichever side bats.
    if (IsAllOut() || (!isAIBatting && matchFormatId != GameData::kFormatCareer)) return;
    // The plan is made on first need; later deals reuse it until BatsmanOut renews it.
    if (predictionResult.runs.empty()) UpdatePredictionResults();
    DealQuota(*batsman1);
    DealQuota(*batsman2);
}

void AIBattingController::DealQuota(AIBatsman& batsman) {
    const auto& quotas = predictionResult.runs;
    auto quota = quotas.find(batsman.batsman->id);
    // A batsman missing from the plan takes the quota of the next computer batsman. If that is
    // missing too, he keeps whatever he had.
    if (quota == quotas.end() && !quotas.empty())
        quota = quotas.find(battingController->matchManager->GetNextAIBatsmanId());
    if (quota != quotas.end()) batsman.SetPredictedRuns(quota->second);
}

void AIBattingController::NewBatsmanSelected(Ref<AIBatsman> newBatsman, Ref<AIBatsman> oldBatsman) {
    batsman1 = newBatsman;
    batsman2 = oldBatsman;
    // Reads and clears the flag in one step, so a renewed plan is dealt to both batsmen once.
    // Otherwise only the newcomer needs a quota.
    if (std::exchange(applyPredictionResults, false)) return SetScoresToBatsmen();
    DealQuota(*newBatsman);
}

void AIBattingController::BatsmanOut(int id) {
    // With a quota of 30, getting out on 28 leaves the plan alone, while 27 is three short and
    // renews it.
    if (IsAllOut() || !predictionResult.runs.contains(id) ||
        GetCurrentBatsmanQuotaRuns(id) - battingController->GetBatsmanRuns(id) <= CONTIGENCY_RUNS)
        return;
    UpdatePredictionResults();
    // Dealing waits for NewBatsmanSelected, because the replacement is not known yet.
    applyPredictionResults = true;
}

void AIBattingController::PlayShot(float shotAngle, bool isLoft, bool isLHBatsman) {
    const PlayType playType = battingController->GetPlayType(shotAngle, isLoft, isLHBatsman);
    log::Info("PlayType={}", enums::Name(playType));
    battingController->striker->PlayShot(playType, shotAngle);
}

int AIBattingController::QuotaComplete() const {
    return battingController->scoreController->Wickets() < predictionResult.totalWickets ? -1 : 1;
}

bool AIBattingController::IsCurrentBatsmanQuotaOver(int id, int runs) const {
    // The contains test matters: without it an unknown id would have a quota of 0 and count as
    // finished at once.
    return predictionResult.runs.contains(id) && runs >= GetCurrentBatsmanQuotaRuns(id);
}

int AIBattingController::GetCurrentBatsmanQuotaRuns(int id) const {
    return predictionResult.runs.contains(id) ? predictionResult.runs.at(id).totalRuns : 0;
}

float AIBattingController::GetAIPredictedRunRate() const {
    const ScoreController& score = *battingController->scoreController;
    // Needing 40 from 30 balls gives 240 / 30, or 8 an over. The floor of one ball avoids dividing
    // by zero at the end, and the rate turns negative once the target is passed.
    return static_cast<float>((AITargetScore - score.RunsTaken()) * Score::BALLS_PER_OVER) /
           static_cast<float>(std::max(score.BallsRemaining(), 1));
}

// The checks run in order of priority, and the first that applies decides; difficulty has a say
// only when none does.
int AIBattingController::GetInfluencedRuns(int runs) const {
    const ScoreController& score = *battingController->scoreController;
    if (runs < 0) return Random().Range(0, 2);
    // Ahead of the required rate there is no need for big hits, so 3 or more becomes 0.
    if (score.CurrentRunRate() > GetAIPredictedRunRate()) return runs < 3 ? runs : 0;
    // The limit is drawn as 1 or 2, so the first two balls are blocked and the third about half
    // the time.
    const bool isSettlingIn = battingController->matchManager->totalOvers >= 3 &&
                              score.BallsComplete() <= Random().Range(1, 3);
    if (isSettlingIn) return 0;
    const int needed = AITargetScore - score.RunsTaken();
    // On the last ball only winning matters: 1 or 2 is played as such, 3 becomes a four, and more
    // becomes a six.
    if (score.BallsRemaining() == 1 && needed > 0)
        return needed <= 2 ? needed : needed == 3 ? 4 : 6;
    return BendByDifficulty(
        runs, score.TargetRunRate() >=
                  GetRiskRunRateForTotalOvers(matchFormatId, totalOvers, matchDifficulty));
}

int AIBattingController::BendByDifficulty(int runs, bool atRisk) const {
    const bool isWicketBall = battingController->bowlingController->IsAttackBall();
    const int draw = Random().Range(0, 100);
    switch (battingController->matchManager->difficulty) {
        case 1:
            if (isWicketBall) return draw < 50 ? 0 : 1;
            return atRisk && runs < 5 ? 6 : runs;
        case 2:
            // The odd case of 15 evens the shares: 25 draws in 100 give 2, 25 give 0 and 50 give
            // 1.
            if (isWicketBall) return draw == 15 || draw >= 76 ? 2 : draw <= 25 ? 0 : 1;
            if (!atRisk || runs > 6) return runs;
            // Thirty draws in 100 give a four and the rest a six.
            return draw >= 46 && draw <= 75 ? 4 : 6;
        case 3:
            if (!atRisk) return runs;
            // Here 25 draws in 100 give a four. An attacking ball makes no difference at this
            // level.
            return draw >= 51 && draw <= 75 ? 4 : 6;
        default: return runs;
    }
}

float AIBattingController::GetRiskRunRateForTotalOvers(int formatId, int overs, int difficulty) {
    return DrawRate(kRiskRates, formatId, overs, difficulty, 20);
}

float AIBattingController::GetShameRunRate(int formatId, int overs, int difficulty) {
    return DrawRate(kShameRates, formatId, overs, difficulty, 50);
}

}  // namespace game
