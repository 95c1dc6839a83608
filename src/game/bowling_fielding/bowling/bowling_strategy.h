#pragma once

#include "game/bowling_fielding/bowling/bowling_enums.h"

// How hard the computer tries to take a wicket. Chances are the highest of the draws 0 to 99 that
// succeeds.
namespace game {

enum class ProfileStrength;

/// Up to this run rate every ball is a casual one.
inline constexpr float kCasualRunRate = 6;

/// The type of a ball against a faster run rate. `difficulty` is 0 (easy) to 3.
BowlingDifficultyType DrawDifficultyType(int difficulty, float potentialRunRate,
                                         float currentRunRate, ProfileStrength field);

struct WicketBallOdds {
    /// Balls at the stumps in an over.
    int quota = 1;
    int chance = 15;

    /// In the online modes.
    static WicketBallOdds For(int bowlerLevel, int userMatches);
};

}  // namespace game
