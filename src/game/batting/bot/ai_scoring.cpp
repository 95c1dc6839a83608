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
    if (PlaysToLose()) {
        MultiplayerGameManager& match = *matchManager->mpGameManager;
        const int drawn = result;
        result = Trail(drawn,
                       {.botTotal = totalScore,
                        .userTotal = user.RunsTaken(),
                        .isLastBall = isLastBall,
                        .isDoubled = match.isOppoPowerUp},
                       intelligentScorer->batOutValue);
        // A dismissal that the draw did not make is booked as one, and it spends no power-up.
        if (result < 0 && drawn >= 0) {
            ++intelligentScorer->wicketCount;
            ++match.total_OppoWickets;
            match.isOppoPowerUp = false;
        }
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

// The guided match's bot follows the newcomer down as he loses runs to dismissals, a ball at a
// time, so that its loss reads as an innings, and not as one ball of seventy runs at the end. As
// both sides' dismissals cost the same, only a costlier one of his can leave it needing more than
// a wicket, and then only the last ball goes further.
int AiScoring::Trail(int result, Standing standing, int outValue) {
    // Below him after every ball, so that one dismissal of his is answered by one of its own.
    const auto fits = [&](int runs) { return standing.botTotal + runs < standing.userTotal; };
    if (fits(result)) return result;
    constexpr std::array kRuns{6, 4, 3, 2, 1, 0}, kDoubled{12, 8, 6, 4, 2, 0};
    const std::span<const int> lower =
        standing.isDoubled ? std::span<const int>(kDoubled) : std::span<const int>(kRuns);
    for (const int runs : lower) {
        if (runs <= result && fits(runs)) return runs;
    }
    const int wicket = std::min({result, outValue, 0});
    if (fits(wicket) || !standing.isLastBall) return wicket;
    return LoseTo(result, standing.botTotal, standing.userTotal);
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
