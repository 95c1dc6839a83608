/*
 * Keeps a list of runs for the bot's remaining balls and hands them out one at a time.
 * UpdatePredictionList stores the score and estimates the user's scoring rate, PredictScore turns
 * it into a target and picks a random set of runs that makes it, and GetScoreForCurrentBall draws
 * from that set. When no runs are left in it, a new plan is made from the stored score.
 */
#include "game/batting/bot/ai_score_predictor.h"

#include <numeric>

#include "game/foundation/config/game_data.h"

namespace game {
namespace {

constexpr int kBallsPerOver = 6;
/// How far above and below the user's likely total the bot aims, as shares of what it needs.
constexpr float kWinningMargin = 0.9f, kLosingMargin = 0.65f;

int MatchBalls() {
    return GameData::StoredOvers() * kBallsPerOver;
}

// Searches depth first. The runs must be in descending order: once the largest one left can't make
// the sum in the balls left, no smaller one can. Passing on the runs from i onwards finds each
// combination once. A sum of 5 in 2 balls gives {4, 1} and {3, 2}, and stops at 2, as 2 * 2 < 5.
void FindNumbers(std::vector<std::vector<int>>& found, std::span<const int> runs, int sum,
                 int ballsLeft, std::vector<int>& chosen) {
    if (sum == 0) return found.push_back(chosen);
    for (size_t i = 0; i < runs.size() && runs[i] * ballsLeft >= sum; ++i) {
        if (runs[i] > sum) continue;
        chosen.push_back(runs[i]);
        FindNumbers(found, runs.subspan(i), sum - runs[i], ballsLeft - 1, chosen);
        chosen.pop_back();
    }
}

}  // namespace

REGISTER(AiScorePredictor);

void AiScorePredictor::Start() {
    totalBalls = MatchBalls();
}

bool AiScorePredictor::IsPlanSpent() const {
    // A plan of nothing but zeros counts as spent, and so does an empty one.
    return std::reduce(nextBallsScore.begin(), nextBallsScore.end()) == 0;
}

void AiScorePredictor::SuperOverStarted() {
    totalBalls = MatchBalls() + kBallsPerOver;
    if (IsPlanSpent())
        UpdatePredictionList(aiTotalScore, playerCurrentScore, ballsComplete, isAiWin, false);
}

void AiScorePredictor::UpdatePredictionList(int aiScore, int playerScore, int ballComplete,
                                            bool aiWin, bool canAiUsePowerUp) {
    aiCurrentScore = aiScore;
    playerCurrentScore = playerScore;
    ballsComplete = ballComplete;
    isAiWin = aiWin;
    float rate =
        ballComplete > 0
            ? std::max(static_cast<float>(playerScore) / static_cast<float>(ballComplete), 0.0f)
            : 0;
    // A user without runs would give the winning bot no rate to beat, so one is drawn.
    if (rate == 0 && aiWin) rate = Random().Range(0.5f, 2.0f);
    PredictScore(rate, totalBalls - ballsComplete, canAiUsePowerUp);
}

void AiScorePredictor::PredictScore(float playerStrikeRate, int ballsLeft, bool canUsePowerUp) {
    // With the user on 9 after 6 of 18 balls and the bot on 7, this is 12 * 1.5 + 9 - 7 = 20. To
    // win, the bot adds 18 and aims at 45, above the user's likely 27. To lose, it takes off 13
    // and aims at 14.
    int expected = math::CeilToInt(static_cast<float>(ballsLeft) * playerStrikeRate) +
                   playerCurrentScore - aiCurrentScore;
    const int margin =
        math::CeilToInt(static_cast<float>(expected) * (isAiWin ? kWinningMargin : kLosingMargin));
    expected += isAiWin ? margin : -margin;
    aiTotalScore = aiCurrentScore + expected;

    std::vector<int> runs{1, 2, 3, 4, 6};
    if (canUsePowerUp) runs.insert(runs.end(), {8, 12});
    const auto plans = GetPossibleOutComes(runs, expected, ballsLeft);
    // With no way to make the score, or nothing to make, the previous plan stands.
    if (plans.empty() || expected == 0) return;
    nextBallsScore = Random().Pick(plans);
    // Fills up with zeros for the balls without runs: {6, 1} over 4 balls becomes {6, 1, 0, 0}.
    nextBallsScore.resize(ballsLeft);
    Random().Shuffle(nextBallsScore);
}

std::vector<std::vector<int>> AiScorePredictor::GetPossibleOutComes(std::vector<int> possibleRuns,
                                                                    int expectedScore,
                                                                    int maxBalls) {
    // FindNumbers needs this order, and std::unique drops only equal neighbours, so the sort comes
    // first.
    std::ranges::sort(possibleRuns, std::greater());
    possibleRuns.erase(std::unique(possibleRuns.begin(), possibleRuns.end()), possibleRuns.end());
    std::vector<std::vector<int>> found;
    std::vector<int> chosen;
    FindNumbers(found, possibleRuns, expectedScore, maxBalls, chosen);
    return found;
}

int AiScorePredictor::GetScoreForCurrentBall(int scoreIndex) {
    int value = 0;
    if (!nextBallsScore.empty() && scoreIndex >= 0 && scoreIndex <= 2) {
        value = scoreIndex == 0   ? std::ranges::min(nextBallsScore)
                : scoreIndex == 2 ? std::ranges::max(nextBallsScore)
                                  : Random().Pick(nextBallsScore);
        // Removes one ball, even if others have the same value.
        nextBallsScore.erase(std::ranges::find(nextBallsScore, value));
    }
    // Drawing the last runs doesn't replan at once. The next call draws a zero, or finds the plan
    // empty, and does it then.
    if (value == 0 && IsPlanSpent())
        UpdatePredictionList(aiCurrentScore, playerCurrentScore, ballsComplete, isAiWin, false);
    return value;
}

}  // namespace game
