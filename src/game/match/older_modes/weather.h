#pragma once

#include <optional>

namespace game {

/// The rain of a second innings, and the target that it leaves.
struct Weather {
    /// As `rainProbability`: the match has been shortened.
    static constexpr float kRevised = -99;

    float rainOver = 0, rainProbability = 0;
    int rainToleranceOverCnt = 0;
    bool isRaining = false, isDrizzling = false, isCloudy = false;
    /// No target is in force while this is 0.
    int dlsNewTarget = 0;
    float dlsNewTotOvers = 0;

    void Advance(int oversCompleted);
    /// How hard it rains at that ball of the over: 0 when it stops, none when nothing changes.
    std::optional<float> RainAt(int ballCount);

    bool IsTargetAchieved(int runs, int balls) const;
    bool IsTargetTied(int runs, int balls) const;
    bool IsTargetFailed(int runs, int balls, bool allOut) const;
    int RevisedBalls() const;

private:
    bool IsOutOfReach(int runs, int balls) const;
};

}  // namespace game
