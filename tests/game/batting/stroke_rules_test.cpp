/*
 * Checks the rules that take a press and a random draw to a stroke and its result: the walk along
 * a row of run odds, the outcomes open to a run, the caps on fours, the verdict, the timing
 * grades, the reach and direction of a stroke, the shot lookup and the pad's angle. The rules are
 * called directly with literal values, with no services or scene. Tests share no state, but inside
 * the caps test one tally runs through the calls, so their order counts.
 */
#include "game/batting/strike/stroke_rules.h"

#include <gtest/gtest.h>

#include "game/batting/batsman/stroke_contact.h"
#include "game/batting/controller/shot_table.h"
#include "game/batting/input/batting_joystick_pad.h"

namespace game {
namespace {

using namespace stroke_rules;
using namespace stroke_contact;
using enum BallpathType;
using Types = std::vector<BallpathType>;

// The odds add up along the row as 0, 40, 85, 81, 91, 93, and the first total to reach the draw
// gives the run. Draw 86 passes 81 and stops at 91, which is 3; the -4 lowers the later totals, so
// 2 is not picked. Draw 99 is beyond the last total and takes the last run.
TEST(StrokeRules, TheDrawWalksTheRowEvenThroughNegativeOdds) {
    const FinalValueMatrix row{{{-1, 0}, {0, 40}, {1, 45}, {2, -4}, {3, 10}, {4, 2}}};
    for (const auto [draw, run] :
         {std::pair{0, -1}, {1, 0}, {40, 0}, {41, 1}, {85, 1}, {86, 3}, {92, 4}, {99, 4}})
        EXPECT_EQ(RunAt(row, draw), run) << draw;
    EXPECT_EQ(RunAt({}, 50), 0);
}

// The second argument bars a four and the third a six; barring one leaves the other alone.
TEST(StrokeRules, ABoundaryThatIsNotAllowedIsRunFor) {
    const Types runFor{Single, Double, Triple};
    EXPECT_EQ(CandidatesFor(4, false, true, true), Types{Four});
    EXPECT_EQ(CandidatesFor(4, true, false, true), runFor);
    EXPECT_EQ(CandidatesFor(6, true, false, true), Types{Sixer});
    EXPECT_EQ(CandidatesFor(6, false, true, true), runFor);
    EXPECT_EQ(CandidatesFor(0, false, true, true), Types{Dot});
    // With both boundaries barred even a dot turns into runs, though barring the six alone leaves
    // it a dot.
    EXPECT_EQ(CandidatesFor(0, true, true, true), runFor);
}

TEST(StrokeRules, CapsHoldForTheMatchAndForEachKindOfBowler) {
    PlayerOutputMatrix model;
    model.four.RARE = 3;
    model.spin.four.RARE = model.medium.four.RARE = 2;
    // Counts fours until a cap stops it and returns how many were added. The tally is kept between
    // calls, so each expectation depends on those before it.
    const auto fill = [&](Tally& tally, int grade, MaybeKind kind, int extra = 0) {
        const int before = tally.total;
        while (tally.IsBelow(CapsFor(model, grade, kind, extra).fours, kind)) tally.Count(kind);
        return tally.total - before;
    };
    Tally fours;
    EXPECT_EQ(fill(fours, 4, KindOf("legspin"), 2), 0) << "no column for the grade";
    EXPECT_EQ(fill(fours, 1, KindOf("leg spin")), 0) << "cards have one spelling";
    EXPECT_EQ(fill(fours, 1, WorldCupKindOf("leg spin")), 2);
    EXPECT_EQ(fill(fours, 1, WorldCupKindOf("offspin")), 0) << "both spellings count together";
    // Medium has its own cap of 2, but the two off spin leave room for just one under the match
    // cap of 3.
    EXPECT_EQ(fill(fours, 1, WorldCupKindOf("medium")), 1);
    // The extra of 2 lifts the match cap from 3 to 5, and 3 are already counted.
    EXPECT_EQ(fill(fours, 1, KindOf("medfast"), 2), 2) << "a premium player's extra";
}

// The word is the press's grade, which the marker shows, whatever the stroke made of it: a single
// off a perfect press is still "Perfect", a six off a late one "Late". The result rates the
// direction.
TEST(StrokeRules, TheBarsWordIsThePressAndTheDirectionRatesTheResult) {
    using enum StrikeResult;
    using Time = ActionTime;
    using Way = ShotDirectionStatus;
    // A verdict with one member gives no direction, as for a defence or a four that was cut off. A
    // dropped catch turns the Good of a two into Poor.
    const struct {
        StrikeResult result;
        Time timing;
        bool fourWasCutOff, catchIsDropped;
        Verdict verdict;
    } cases[] = {
        {bp6_flat, Time::Perfect, false, false, {Time::Perfect, Way::Perfect}},
        {bp6_flat, Time::Late, false, false, {Time::Late, Way::Perfect}},
        {bp2_loft, Time::Early, false, false, {Time::Early, Way::Good}},
        {bp4_oneboune, Time::Late, true, false, {Time::Late}},
        {bp4_oneboune, Time::Perfect, true, false, {Time::Perfect}},
        {bp1_loft, Time::Perfect, false, false, {Time::Perfect, Way::Poor}},
        {bp2_loft, Time::Perfect, false, true, {Time::Perfect, Way::Poor}},
        {bp6_flat, Time::Good, false, false, {Time::Good, Way::Perfect}},
        {bp1_loft, Time::Okay, false, false, {Time::Okay, Way::Poor}},
        {bp4_oneboune, Time::TooLate, false, false, {Time::TooLate, Way::Perfect}},
        {bp0_defense, Time::TooLate, false, false, {Time::TooLate}},
        {bp2_loft, Time::TooEarly, false, false, {Time::TooEarly, Way::Good}},
    };
    for (const auto& [result, timing, fourWasCutOff, catchIsDropped, verdict] : cases) {
        SCOPED_TRACE(fmt::format("{} off a {} press", enums::Name(result), enums::Name(timing)));
        EXPECT_EQ(VerdictOn(result, timing, fourWasCutOff, catchIsDropped), verdict);
    }
}

// Six thresholds separate seven grades. The value -10 equals the third, so three are passed and
// the grade is Perfect.
TEST(StrokeContact, AThresholdBelongsToTheLaterGrade) {
    constexpr std::array<float, 6> kThresholds{-60, -30, -10, 20, 35, 50};
    EXPECT_EQ(Grade(-60.1f, kThresholds), ActionTime::TooEarly);
    EXPECT_EQ(Grade(-10, kThresholds), ActionTime::Perfect);
    EXPECT_EQ(Grade(50, kThresholds), ActionTime::TooLate);
    // A short list throws even though 0 could be graded from the thresholds that remain.
    EXPECT_THROW(Grade(0, std::span(kThresholds).first(5)), std::out_of_range);
}

// Time to spare becomes a delay, 0.5 - 0.3 = 0.2; too little raises the speed, 0.3 / 0.2 = 1.5.
// The speed stops at 5, where 0.3 / 0.05 would give 6, and a ball already past gets 5 as well.
TEST(StrokeContact, TheSwingWaitsOrHurries) {
    EXPECT_FLOAT_EQ(TimeSwing(0.3f, 0.5f).delay, 0.2f);
    EXPECT_FLOAT_EQ(TimeSwing(0.3f, 0.2f).speed, 1.5f);
    EXPECT_EQ(TimeSwing(0.3f, 0.05f).speed, 5);
    EXPECT_EQ(TimeSwing(0.3f, -0.1f).speed, 5);
}

// From the bat at x 0.5, a ball at -4.5 is 5 away and is missed up to 149 degrees but not from
// 150. At -4.4 the gap is 4.9 and the stroke at 90 is no longer wrong.
TEST(StrokeContact, PlayingAcrossTheLineMisses) {
    const Vec3 bat{0.5f, 3, 83}, wideOfOff{-4.5f, 0, 88};
    EXPECT_TRUE(IsWrongDirection(0, bat, wideOfOff, false));
    EXPECT_TRUE(IsWrongDirection(149, bat, wideOfOff, false));
    EXPECT_FALSE(IsWrongDirection(150, bat, wideOfOff, false));
    EXPECT_FALSE(IsWrongDirection(270, bat, wideOfOff, false));
    EXPECT_TRUE(IsWrongDirection(270, bat, {4.5f, 0, 88}, false));
    EXPECT_FALSE(IsWrongDirection(90, bat, {-4.4f, 0, 88}, false));
    EXPECT_TRUE(IsWrongDirection(180, bat, {2.5f, 0, 88}, true));
    EXPECT_FALSE(IsWithinRange({}, {10, 0, 0}, false));
    EXPECT_TRUE(IsWithinRange({}, {12.6f, 0, 0}, true));
}

// A sector holds its start but not its end for Find, so 90 belongs to the second row, and 180
// belongs to none and falls back to the defence even when a loft is asked for.
TEST(ShotTable, ARowWithoutTheLengthPassesOnToTheNext) {
    using enum PlayType;
    const ShotSector table[] = {{0, 90, {{BallLength::Full, Stroke_LegGlance, Loft_Scoop}}},
                                {0,
                                 180,
                                 {{BallLength::Full, Stroke_OnDrive, Loft_OnSideSlog},
                                  {BallLength::Short, Stroke_UpperPullShot, Loft_HookShot}}}};
    EXPECT_EQ(shot_table::Find(table, 89, BallLength::Full, true), Loft_Scoop);
    EXPECT_EQ(shot_table::Find(table, 90, BallLength::Full, false), Stroke_OnDrive);
    EXPECT_EQ(shot_table::Find(table, 10, BallLength::Short, true), Loft_HookShot);
    EXPECT_EQ(shot_table::Find(table, 180, BallLength::Full, true), Stroke_FrontFootDefence);
    // ForAngle, unlike Find, still counts 90 in the first sector.
    EXPECT_EQ(shot_table::ForAngle(table, BallLength::Full, 90),
              (std::vector{Stroke_LegGlance, Loft_Scoop}));
    EXPECT_TRUE(shot_table::ForSector(table, BallLength::Short, 0, 90).empty());
}

// Angles grow from 90 at the left through 180 at the top to 270 at the right. A centred stick
// reads as straight, and straight down is 360, not 0.
TEST(BattingPad, UpTheScreenIsStraightAndRightIsTheOffSide) {
    const std::array<float, 3> cases[] = {{0, 0, 180}, {0, 1, 180},  {1, 0, 270},
                                          {-1, 0, 90}, {0, -1, 360}, {-1, -1, 45}};
    for (const auto& [x, y, angle] : cases)
        EXPECT_NEAR(BattingJoystickPad::Angle(x, y), angle, 1e-3f);
}

}  // namespace
}  // namespace game
