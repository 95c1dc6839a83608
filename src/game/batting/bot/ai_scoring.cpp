#include "game/batting/bot/ai_scoring.h"

#include <array>
#include <numeric>

#include "game/batting/bot/ai_score_predictor.h"
#include "game/batting/bot/intelligent_scorer.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"

namespace game {

REGISTER(AiScoring);

void AiScoring::SetAiScore(int ballsComplete, const MatchPlayer& batsman) {
    const ScoreController& user = *matchManager->scoreController;
    int result = intelligentScorer->GetScore(batsman, IntelligentScorer::CurrentDifficulty());
    const bool isLastBall =
        ballsComplete == matchManager->mpGameManager->TotalOvers * Score::BALLS_PER_OVER;
    if (isLastBall && PlaysToLose()) {
        result = LoseTo(result, totalScore, user.RunsTaken());
    } else if (isLastBall && totalScore + result == user.RunsTaken()) {
        result = AvoidTie(result);
    }

    _tempAiScore = result;
    totalScore += result;
    totalBall = std::max(user.BallsComplete(), 1);
    totalWicketDown = intelligentScorer->wicketCount;
}

bool AiScoring::PlaysToLose() {
    using enum AI_DIFFICULTY;
    constexpr std::array kLosing{AI_Lose, AI_Competitive_Lose, AI_SlowStart_Lose,
                                 AI_AggressiveStart_Lose, AI_SupriseLose};
    return Holds(kLosing, GameData::aI_DIFFICULTY);
}

// Its runs come from the same tables as any bot's, and a newcomer may end below zero after a few
// dismissals: then only a last result below his total keeps the match the loss it was meant to
// be. The bot's ball is never shown played, so the result may be whatever that takes.
int AiScoring::LoseTo(int result, int botTotal, int userTotal) {
    return botTotal + result < userTotal ? result : userTotal - 1 - botTotal;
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
