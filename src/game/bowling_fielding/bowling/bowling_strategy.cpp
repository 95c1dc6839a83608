/*
 * Draws the type of a ball and sets the odds of one at the stumps from two tables, with a row for
 * each difficulty and a row for each band of bowler level.
 */
#include "game/bowling_fielding/bowling/bowling_strategy.h"

#include "engine/core/random.h"
#include "game/bowling_fielding/field_setting/fielding_profile.h"

namespace game {

namespace {

struct Strategy {
    float runRateFactor;
    int attackChance, bowledChance;
};
constexpr Strategy kStrategies[] = {{1, 30, 10}, {1.5f, 30, 20}, {1.3f, 50, 30}, {1.25f, 55, 40}};

struct LevelOdds {
    int aboveLevel;
    WicketBallOdds odds;
};
// Highest level first, since the search stops at the first row passed: level 8 fails 9, passes 7
// and gets a quota of 3 with a chance of 60.
constexpr LevelOdds kLevelOdds[] = {{9, {4, 70}}, {7, {3, 60}}, {4, {2, 30}}};
constexpr int kNewcomerMatches = 4, kNewcomerChance = 2;

}  // namespace

BowlingDifficultyType DrawDifficultyType(int difficulty, float potentialRunRate,
                                         float currentRunRate, ProfileStrength field) {
    using enum BowlingDifficultyType;
    // A difficulty outside the table plays as row 0.
    const Strategy& strategy =
        kStrategies[difficulty >= 0 && difficulty < std::ssize(kStrategies) ? difficulty : 0];
    // At difficulty 1 a potential rate of 6 counts as 9, so against a current rate of 8 the ball
    // is tough without a draw.
    if (potentialRunRate * strategy.runRateFactor > currentRunRate) return ToughBall;
    if (Random().Range(0, 100) > strategy.attackChance) return ToughBall;
    if (Random().Range(0, 100) <= strategy.bowledChance) return WicketBall_Bowled;
    switch (field) {
        case ProfileStrength::OF_OffSide:
        case ProfileStrength::OF_Balanced: return WicketBall_OF_OffsideCatch;
        case ProfileStrength::OF_LegSide: return WicketBall_OF_LegsideCatch;
        default: return WicketBall_OF_StraightCatch;
    }
}

WicketBallOdds WicketBallOdds::For(int bowlerLevel, int userMatches) {
    const auto row = std::ranges::find_if(
        kLevelOdds, [&](const LevelOdds& level) { return bowlerLevel > level.aboveLevel; });
    WicketBallOdds odds = row == std::end(kLevelOdds) ? WicketBallOdds{} : row->odds;
    // Replaces the chance only; the quota of the bowler's level stays.
    if (userMatches <= kNewcomerMatches) odds.chance = kNewcomerChance;
    return odds;
}

}  // namespace game
