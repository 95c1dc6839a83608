#include "game/offline_modes/world_cup/match_innings_score_card.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/match/score/score.h"

namespace game {

void MatchInningsScoreCard::AddBallResult(int runsScored, bool isWkt) {
    if (IsOversCompleted()) return;
    if (++ballsCompleted == Score::BALLS_PER_OVER) {
        ballsCompleted = 0;
        ++oversCompleted;
    }
    TotalScore += runsScored;
    lastBallScore = isWkt ? kWicketBall : runsScored;
    if (isWkt) {
        hasBatsmanBeenSelected = false;
        ++totalWickets;
    }
}

void MatchInningsScoreCard::AutoSelectNextBowler() {
    if (freshBowlers.empty()) return;
    const int index = Random().Range(0, static_cast<int>(freshBowlers.size()));
    currentBowler = freshBowlers[index];
    freshBowlers.erase(freshBowlers.begin() + index);
}

int MatchInningsScoreCard::GetCurrentBalls() const {
    return oversCompleted * Score::BALLS_PER_OVER + ballsCompleted;
}

std::string MatchInningsScoreCard::GetTotalOvers() const {
    return fmt::format("{}.{}", oversCompleted, ballsCompleted);
}

}  // namespace game
