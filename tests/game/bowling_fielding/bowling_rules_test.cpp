/*
 * Checks the rules for bowling and for the keeper's catches: naming a length, mirroring a target,
 * choosing a catch point, drawing the computer's delivery, reading ball cards and catch tables,
 * and showing a skill. The length and target tests build small scenes and query the component
 * found there; the others call the rules directly. Most cases sit on both sides of a limit, so
 * moving a limit by one step shows up here.
 */
#include <gtest/gtest.h>

#include "game/bowling_fielding/bowling/ball_length_indicator.h"
#include "game/bowling_fielding/bowling/bowling_strategy.h"
#include "game/bowling_fielding/bowling/pitch_target.h"
#include "game/bowling_fielding/field_setting/fielding_profile.h"
#include "game/bowling_fielding/keeper/bowling_direction_pointer.h"
#include "game/bowling_fielding/keeper/catch_animations_xml.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/bowling_fielding/selection/skill_bars.h"
#include "support/world_test.h"

namespace game {
namespace {

using BowlingRules = WorldTest;

// The crease stands at z 88 and faces down the z axis, so the distance is 88 - z. For pace, 78 is
// 10 away and a yorker, 77 is 11 and full, 57 is 31 and good. At 89 the ball is behind the crease
// and at 10 it is 78 away, and both are unknown. The height of 30 plays no part.
TEST_F(BowlingRules, LengthGoesByDistanceInFrontOfTheCrease) {
    Build(R"(<Node name="Lengths"><BallLengthIndicator batsmanCrease="@Crease"/>
               <Node name="Crease" position="0 0 88" rotation="0 180 0"/></Node>)");
    using enum BallLength;
    const struct {
        float z;
        BallLength pace, spin;
    } cases[] = {{89, UnKnown, UnKnown}, {78, Yorker, Good},    {77, Full, Full},
                 {58, Full, Full},       {57, Good, Good},      {43, Short, Short},
                 {33, VeryShort, Good},  {11, VeryShort, Good}, {10, UnKnown, UnKnown}};
    const auto lengths = FindByType<BallLengthIndicator>();
    for (const auto& [z, pace, spin] : cases) {
        EXPECT_EQ(lengths->GetBallLength({0, 30, z}, false), pace) << z;
        EXPECT_EQ(lengths->GetBallLength({0, 30, z}, true), spin) << z;
    }
}

TEST_F(BowlingRules, ATargetIsMirroredForOneDeliveryAndNeverMoves) {
    Build(R"(<Node name="Good_Off" position="2 0 50"><PitchTarget/></Node>)");
    const auto target = FindByType<PitchTarget>();
    // The second pass would return x 2 if mirroring changed the stored target.
    for (int ball = 0; ball < 2; ++ball)
        EXPECT_EQ(target->PitchFor(BowlingType::RightArmFast, true), Vec3(-2, 0, 50));
    // Spin first goes to the side in its name.
    EXPECT_EQ(target->PitchFor(BowlingType::RightArmOffSpin, false).x, -2);
    // For off spin the flag works the other way round: false gives the mirrored side and true the
    // side where the node was placed.
    EXPECT_EQ(target->PitchFor(BowlingType::RightArmOffSpin, true).x, 2);
    EXPECT_EQ(target->Pitch().x, 2);
}

// Slots go by index in the sorted keys: with seven, Straight is index 3 and Right_2 index 5. When
// the wanted side has no keys the nearest end is used, so Left_1 on {1, 2} gives 0 and Right_2 on
// four negative keys gives 3. No keys give no index.
TEST_F(BowlingRules, TheCatchPointIsTheOneInTheDirectionsSlot) {
    using enum BowlingDirection;
    const std::vector<float> seven{-3, -2, -1.5f, -0.5f, 0.5f, 1, 2};
    const struct {
        std::vector<float> keys;
        BowlingDirection direction;
        std::optional<size_t> chosen;
    } cases[] = {{seven, Left_2, 1},  {seven, Straight, 3},        {seven, Right_1, 4},
                 {seven, Right_2, 5}, {{1, 2}, Left_1, 0},         {{-4, -3, -2, -1}, Right_2, 3},
                 {{-1}, Straight, 0}, {{}, Straight, std::nullopt}};
    for (const auto& [keys, direction, chosen] : cases)
        EXPECT_EQ(BowlingDirectionPointer::ChooseByKey(keys, direction), chosen)
            << keys.size() << enums::Name(direction);
}

TEST_F(BowlingRules, TheComputerAttacksOnlyABatsmanWhoIsAheadOfTheRate) {
    using enum BowlingDifficultyType;
    constexpr int kDraws = 20000, kExpert = 3;
    std::map<BowlingDifficultyType, float> share;
    for (int i = 0; i < kDraws; ++i) {
        // Just below the limit of 10 the draw must not matter, so every one of the 20000 has to be
        // a tough ball.
        ASSERT_EQ(DrawDifficultyType(kExpert, 8, 9.9f, ProfileStrength::OF_LegSide), ToughBall);
        share[DrawDifficultyType(kExpert, 8, 10, ProfileStrength::OF_LegSide)] += 1.0f / kDraws;
    }
    // At 10, 56 percent of balls go for a wicket, split 41 to 59 between bowled and the leg side
    // catch: about 0.23 and 0.33. One other kind takes the remaining 0.44. The draws are random,
    // and the tolerance is over four standard deviations wide at this count.
    EXPECT_NEAR(share[WicketBall_Bowled], 0.56f * 0.41f, 0.015f);
    EXPECT_NEAR(share[WicketBall_OF_LegsideCatch], 0.56f * 0.59f, 0.015f);
    EXPECT_EQ(share.size(), 3u);
}

// The last two cases differ only in matches played: at 4 instead of 5 the chance falls from 70 to
// 2, while the quota stays at 4.
TEST_F(BowlingRules, BetterBowlersAimAtTheStumpsMoreButSpareNewcomers) {
    const struct {
        int level, matches, quota, chance;
    } cases[] = {{4, 5, 1, 15}, {5, 5, 2, 30}, {8, 5, 3, 60}, {10, 5, 4, 70}, {10, 4, 4, 2}};
    for (const auto& [level, matches, quota, chance] : cases) {
        const WicketBallOdds odds = WicketBallOdds::For(level, matches);
        EXPECT_EQ(std::pair(odds.quota, odds.chance), std::pair(quota, chance)) << level;
    }
}

TEST_F(BowlingRules, CatchTablesSurviveARoundTripAndRefuseOtherText) {
    const CatchAnimationsXML::Rows rows = KeeperCatchAnimationsXML.Load();
    // An empty table would make the round trip below prove nothing.
    ASSERT_FALSE(rows.empty());
    const std::string text = KeeperCatchAnimationsXML.Format(rows);
    EXPECT_EQ(KeeperCatchAnimationsXML.Parse(text), rows);
    EXPECT_ANY_THROW(FielderStuntAnimationsXML.Parse(text));
    // A table that does not exist loads as no rows and does not throw.
    EXPECT_TRUE(CatchAnimationsXML{"no_such_table"}.Load().empty());
}

// A card needs exactly two numbers, so 2_3_4 is dropped. For a repeated key the first card wins:
// 1_2 stays and 1_4 is ignored.
TEST_F(BowlingRules, MalformedAndRepeatedBallCardsAreSkipped) {
    EXPECT_EQ(BowlerSelector::ReadBallCards({"1_2", "", "3", "x_1", "2_3_4", "1_4", "6_5"}),
              (std::map<int, int>{{1, 2}, {6, 5}}));
}

// 48.5 gives 49, where rounding half to even would give 48. Grade 0 is shown out of 50 and grade 3
// out of 99.
TEST_F(BowlingRules, ASkillIsRoundedHalfUpAndShownOutOfItsGradesCap) {
    EXPECT_EQ(SkillBars::SkillText(48.5f, 0), "<color=#FEE81A>49</color>/50");
    EXPECT_EQ(SkillBars::SkillText(49.49f, 3), "<color=#FEE81A>49</color>/99");
}

}  // namespace
}  // namespace game
