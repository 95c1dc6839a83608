#include "game/batting/bot/ai_scoring.h"

#include <numeric>

#include "game/batting/bot/ai_score_predictor.h"
#include "game/batting/bot/intelligent_scorer.h"
#include "game/foundation/config/game_data.h"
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
    return GameData::isBotMeantToLose &&
           IntelligentScorer::CurrentDifficulty() == BotInnings::IsDifficulty::Easy;
}

// The guided match's bot draws its runs from the same tables as any easy bot, and a newcomer may
// end below zero after a few dismissals: then only a last result below his total keeps the match
// the loss it was meant to be. The bot's ball is never shown played, so the result may be
// whatever that takes. Other easy bots may still win: there the result is the player's.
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
