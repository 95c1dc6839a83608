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
    struct Standing {
        /// Before the bot's ball, and the user's after his.
        int botTotal = 0, userTotal = 0;
        bool isLastBall = false, isDoubled = false;
    };
    /// A ball of a bot that is meant to lose: its result, kept or lowered so that it stays below
    /// the user's total as it stands. It is lowered as a batsman's ball goes: to fewer runs
    /// (doubled ones if the ball was doubled), then to a wicket, and only on the last ball, if
    /// even that would leave it level or ahead, as `LoseTo` lowers it.
    static int Trail(int result, Standing standing, int outValue);

private:
    Ref<MatchManager> matchManager;

    REFLECT(AiScoring, intelligentScorer, aiScorePredictor, matchManager);
};

}  // namespace game
