#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Plans the bot's remaining balls so that it ends above or below the user's likely total.
class AiScorePredictor : public Behaviour {
public:
    /// The plan.
    std::vector<int> nextBallsScore = std::vector<int>(6);

    void SuperOverStarted();
    void UpdatePredictionList(int aiScore, int playerScore, int ballComplete, bool aiWin,
                              bool canAiUsePowerUp);
    /// Takes from the plan its smallest (0), any (1) or its largest (2) value.
    int GetScoreForCurrentBall(int scoreIndex);
    /// Every way to make the score from at most `maxBalls` of these runs, largest first.
    static std::vector<std::vector<int>> GetPossibleOutComes(std::vector<int> possibleRuns,
                                                             int expectedScore, int maxBalls);

private:
    void Start() override;
    void PredictScore(float playerStrikeRate, int ballsLeft, bool canUsePowerUp);
    bool IsPlanSpent() const;

    int totalBalls = 18, ballsComplete = 0;
    int playerCurrentScore = 0, aiCurrentScore = 0, aiTotalScore = 0;
    bool isAiWin = false;

    REFLECT(AiScorePredictor);
};

}  // namespace game
