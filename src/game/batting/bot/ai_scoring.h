#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/outcome/ai_difficulty.h"
#include "game/prelude.h"

namespace game {

class AiScorePredictor;
class IntelligentScorer;
class MatchManager;
struct MatchPlayer;

/// The opponent's running total: drawn ball by ball for a bot, or taken from the other player.
class AiScoring : public Behaviour {
public:
    using AI_DIFFICULTY = game::AI_DIFFICULTY;
    using PLAYER_CATEGORY = game::PLAYER_CATEGORY;

    Ref<IntelligentScorer> intelligentScorer;
    Ref<AiScorePredictor> aiScorePredictor;
    int totalScore = 0, totalWicketDown = 0, totalBall = 0;
    /// The result of the bot's latest ball.
    int _tempAiScore = 0;

    /// Plays the bot's ball of that number.
    void SetAiScore(int ballsComplete, const MatchPlayer& batsman);
    void SetAIScoreFromOpponentNew(const std::vector<int>& allscoreValue, int ballCount);
    void SetAiScoreFromOpponenet(int scoreVal);
    void SetBotWicket();
    int GetPowerUpCount() const;

    /// What the bot scores on its last ball in place of a result that would tie the match.
    static int AvoidTie(int result);
    /// Whether this match's bot is one that is meant to lose: the guided first match's.
    static bool PlaysToLose();
    /// Its last result, kept or lowered so that it ends below the user's total.
    static int LoseTo(int result, int botTotal, int userTotal);

private:
    Ref<MatchManager> matchManager;

    REFLECT(AiScoring, intelligentScorer, aiScorePredictor, matchManager);
};

}  // namespace game
