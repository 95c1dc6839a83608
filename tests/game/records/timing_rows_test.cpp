/*
 * Checks how the odds of each ball's result are worked out from a batsman, a bowler and a model of
 * three rows. The players' difference moves the even row towards the batsman's or the bowler's,
 * later bands worsen the result, and lofts and special shots vary the same calculation. The
 * expected numbers all come from the one small model below.
 */
#include "game/batting/outcome/timing_rows.h"

#include <gtest/gtest.h>

#include "game/batting/outcome/special_shot_set.h"
#include "game/foundation/players/match_player.h"
#include "game/offline_modes/world_cup/cricket_player.h"

namespace game::timing_rows {
namespace {

using Odds = std::array<float, 6>;

PlayerOutputMatrix Model() {
    PlayerOutputMatrix model;
    // The rows favour the batsman, favour the bowler and stand for an even contest, in that order.
    // Each sums to 100, and its entries run from -1 to 4 runs.
    for (const Odds& odds :
         {Odds{2, 20, 30, 20, 8, 20}, Odds{20, 40, 25, 10, 3, 2}, Odds{8, 30, 30, 15, 5, 12}}) {
        OutputValueMatrix& row = model.strokeOutputData.emplace_back();
        for (int i = 0; i < 6; ++i) row.probabilityMatrix.push_back({i - 1, odds[i]});
    }
    return model;
}

void ExpectBand(const std::optional<FinalOutputMatrix>& rows, int band, const Odds& odds) {
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(rows.value().finalOutputData.at(band).probabilityMatrix.at(i).probability,
                    odds[i], 1e-3)
            << "band " << band << " entry " << i;
    }
}

TEST(TimingRows, LeanTowardsTheStrongerPlayerAndWorsenWithEachBand) {
    const auto ahead =
        CalculateOutput(MatchPlayer{.levelNo = 18, .gradeVal = 2}, {}, false, Model());
    // A lean of 0.2 from the even row to the first: 8 + 0.2 * (2 - 8) = 6.8.
    ExpectBand(ahead, 0, {6.8, 28, 30, 16, 5.6, 13.6});
    // Each band moves 5 points from each of the last three entries to the first three, so band 3
    // moves 15; results may go below zero.
    ExpectBand(ahead, 3, {21.8, 43, 45, 1, -9.4, -1.4});

    CricketPlayer batsman, bowler;
    bowler.cardProperties.currentLevel = 10;
    bowler.PlayerSkills.bow_tech_spin = 30;
    // Here the lean is 0.4 to the bowler's row: 8 + 0.4 * (20 - 8) = 12.8.
    ExpectBand(CalculateOutput(batsman, bowler, false, Model()), 0, {12.8, 34, 28, 13, 4.2, 8});
}

TEST(TimingRows, CompareOnlyTheKindsThatTheBowlerHasAndRoundTowardsZero) {
    // The bowler has no spin, so the 99 is ignored. Medium and fast average 43.95 against 40; less
    // the 3 levels that leaves 0.95, which is cut to 0.
    const MatchPlayer batsman{.bat_Spin = 99, .bat_Medium = 40, .bat_Fast = 40, .levelNo = 3};
    const MatchPlayer bowler{.bow_Medium = 44, .bow_Fast = 43.9f};
    ExpectBand(CalculateOutput(batsman, bowler, false, Model()), 0, {8, 30, 30, 15, 5, 12});
}

TEST(TimingRows, ALoftNeedsRowsOfItsOwnAndHasASixForTheDot) {
    PlayerOutputMatrix model = Model();
    EXPECT_FALSE(CalculateOutput(MatchPlayer{}, {}, true, model));
    model.loftOutputData = model.strokeOutputData;
    const auto rows = CalculateOutput(MatchPlayer{}, {}, true, model);
    EXPECT_EQ(rows.value().finalOutputData[0].probabilityMatrix[1].run, 6);
    // The dot's 30 is dropped and not shared out among the other entries.
    ExpectBand(rows, 0, {8, 0, 30, 15, 5, 12});
}

TEST(TimingRows, ASpecialShotGainsOnItsOwnPitch) {
    const DropShotsProperty shots[] = {
        {.Shotname = "#32_a", .PitchValues = {"green-10", "20", "green-50", "dry-5"}},
        {.Shotname = "#17", .PitchValues = {"green-99"}}};
    EXPECT_EQ(PitchIncrement(shots, "#32_a", "green"), 50);
    // A value without a pitch name gives no gain, even when asked for by its own text.
    EXPECT_EQ(PitchIncrement(shots, "#32_a", "20"), 0);
    EXPECT_EQ(PercentageCalc(100, 3, 10), 99);
    EXPECT_EQ(PercentageCalc(100, 4, 10), 50);
    // Equal skills cancel out, so the increment of 50 alone makes the lean of 0.2.
    const auto rows =
        CalculateOutputSpecialShots({.bat_Fast = 10}, {.bow_Fast = 10}, false, Model(), 50);
    ExpectBand(rows, 0, {6.8, 28, 30, 16, 5.6, 13.6});
}

}  // namespace
}  // namespace game::timing_rows
