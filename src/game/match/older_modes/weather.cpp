/*
 * Moves the rain on over by over and ball by ball, and judges a chase against the shortened
 * target. Advance sets the cloud, drizzle and rain flags from the overs completed, and RainAt
 * turns those flags into a strength for one ball. The target tests read dlsNewTarget and
 * dlsNewTotOvers, not the flags.
 */
#include "game/match/older_modes/weather.h"

#include "engine/core/random.h"
#include "game/match/score/score.h"

namespace game {

namespace {

constexpr float kRainFromPercent = 50;
/// Runs to an over.
constexpr float kHopelessRate = 37;

}  // namespace

void Weather::Advance(int oversCompleted) {
    const auto overs = static_cast<float>(oversCompleted);
    // With rainOver at 5, over 4 brings cloud and a count of 1; over 5 makes the count 2, enough
    // for heavy rain.
    if (overs == rainOver - 1) {
        isCloudy = true;
        isRaining = isDrizzling = false;
        ++rainToleranceOverCnt;
    } else if (overs >= rainOver) {
        ++rainToleranceOverCnt;
        if (rainProbability >= kRainFromPercent) {
            isCloudy = true;
            isRaining = rainToleranceOverCnt > 1;
        } else if (rainProbability > 0) {
            // The draw starts at 10, so drizzle is certain up to a count of 10 and less likely
            // after it.
            isDrizzling = Random().Range(10, 20) >= rainToleranceOverCnt;
        }
    }
}

std::optional<float> Weather::RainAt(int ballCount) {
    if (rainProbability <= 0) return std::nullopt;
    const bool isEarlyInOver = ballCount >= 1 && ballCount <= 4;
    const auto ball = static_cast<float>(ballCount);
    if (isRaining) {
        isDrizzling = isCloudy = false;
        // Ball 1 gives 0.1 and ball 4 gives 0.25; from ball 5 it is 0.5.
        return isEarlyInOver ? ball / 20 + 0.05f : 0.5f;
    }
    if (!isDrizzling) return std::nullopt;
    if (isEarlyInOver) return 0.08f / ball;
    isCloudy = false;
    return 0;
}

int Weather::RevisedBalls() const {
    return static_cast<int>(dlsNewTotOvers) * Score::BALLS_PER_OVER;
}

bool Weather::IsOutOfReach(int runs, int balls) const {
    // Whole-number division counts an over in progress as still to come, which favours the batting
    // side. With 2 overs left the limit is 74 runs, so needing 75 is out of reach.
    const int oversCompleted = balls / Score::BALLS_PER_OVER;
    const float oversLeft = dlsNewTotOvers - static_cast<float>(oversCompleted);
    return static_cast<float>(dlsNewTarget - runs) > kHopelessRate * oversLeft;
}

bool Weather::IsTargetAchieved(int runs, int balls) const {
    return dlsNewTarget > 0 && runs >= dlsNewTarget && balls <= RevisedBalls();
}

// A tie also satisfies IsTargetFailed, so a caller that tells the two apart must ask this first.
bool Weather::IsTargetTied(int runs, int balls) const {
    return dlsNewTarget > 0 && balls >= RevisedBalls() && dlsNewTarget == runs + 1;
}

bool Weather::IsTargetFailed(int runs, int balls, bool allOut) const {
    if (dlsNewTarget <= 0) return false;
    return IsOutOfReach(runs, balls) ||
           (balls >= RevisedBalls() && (runs < dlsNewTarget || allOut));
}

}  // namespace game
