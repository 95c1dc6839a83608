#include "game/batting/bot/ai_scoring.h"

#include <numeric>

#include "game/batting/bot/ai_score_predictor.h"
#include "game/batting/bot/intelligent_scorer.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"

namespace game {

REGISTER(AiScoring);

void AiScoring::SetAiScore(int ballsComplete, const MatchPlayer& batsman) {
    const ScoreController& user = *matchManager->scoreController;
    int result = intelligentScorer->GetScore(batsman, IntelligentScorer::CurrentDifficulty());
    const bool isLastBall =
        ballsComplete == matchManager->mpGameManager->TotalOvers * Score::BALLS_PER_OVER;
    if (isLastBall && totalScore + result == user.RunsTaken()) result = AvoidTie(result);

    _tempAiScore = result;
    totalScore += result;
    totalBall = std::max(user.BallsComplete(), 1);
    totalWicketDown = intelligentScorer->wicketCount;
}

int AiScoring::AvoidTie(int result) {
    if (result == 0) return 2;
    return result == 4 || result == 6 ? 3 : 0;
}

void AiScoring::SetAIScoreFromOpponentNew(const std::vector<int>& allscoreValue, int ballCount) {
    totalScore = std::reduce(allscoreValue.begin(), allscoreValue.end());
    totalBall = ballCount;
}

void AiScoring::SetAiScoreFromOpponenet(int scoreVal) {
    totalScore += scoreVal;
    ++totalBall;
}

void AiScoring::SetBotWicket() {
    ++matchManager->mpGameManager->total_OppoWickets;
}

int AiScoring::GetPowerUpCount() const {
    return intelligentScorer->GetPowerUpCount();
}

}  // namespace game
