#include <cmath>
#include <set>

#include "classic_test.h"
#include "engine/core/clock.h"
#include "engine/ui/group.h"
#include "game/cards/effects/shine_sweep.h"
#include "game/legacy/spin_wheel/spin_odds.h"
#include "game/legacy/spin_wheel/spin_wheel_handler.h"
#include "game/legacy/spin_wheel/spin_wheel_manager.h"

namespace game {
namespace {

using platform::Prefs;

TEST(SpinOddsTest, EveryRollPaysASegmentInProportion) {
    // Seven equal weights: in whole numbers each share is 142, and rolls from 994 matched none.
    for (const std::vector<int>& chances :
         {std::vector<int>(7, 1), std::vector<int>{10, 12, 4, 6, 10, 10, 1, 2, 12, 12, 6, 8},
          std::vector<int>{0, 3, 0}}) {
        std::vector<int> hits(chances.size());
        for (int roll = 0; roll < 1000; ++roll) ++hits.at(SpinOdds::WeightedPick(chances, roll));
        const double sum = std::accumulate(chances.begin(), chances.end(), 0.0);
        for (size_t i = 0; i < chances.size(); ++i) {
            EXPECT_NEAR(hits[i], chances[i] * 1000 / sum, 1) << i;
        }
    }
    EXPECT_EQ(SpinOdds::WeightedPick({}, 500), 0);
}

TEST(SpinOddsTest, TheFirstSpinsFollowTheirFixedOdds) {
    Prefs::DeleteAll();
    RandomGenerator random(7);
    std::set<int> first;
    for (int i = 0; i < 200; ++i) {
        Prefs::DeleteKey(SpinOdds::kSpinEnabledKey);
        first.insert(SpinOdds::Choose(3, random));
    }
    EXPECT_EQ(first, (std::set<int>{0, 4}));
    EXPECT_EQ(Prefs::GetString(SpinOdds::kSpinEnabledKey), "true");

    // A period's spins by the count made in it; from the fourth the weights decide.
    const std::pair<int, std::set<int>> periods[] = {
        {0, {1, 5, 11}}, {1, {9, 0, 4}}, {2, {0, 4, 10}}};
    for (const auto& [count, segments] : periods) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            Prefs::SetString(SpinOdds::kRecordKey, "5/5");
            Prefs::SetInt(SpinOdds::kSpinCountKey, count);
            seen.insert(SpinOdds::Choose(3, random));
        }
        EXPECT_EQ(seen, segments) << count;
    }
    Prefs::SetInt(SpinOdds::kSpinCountKey, 3);
    EXPECT_EQ(SpinOdds::Choose(7, random), 7);

    // The third spin's record: 0/4 turns a 10 into 4 or 0, 1/9 and 0/0 turn a 0 into 4 or 10.
    const std::pair<const char*, std::set<int>> thirds[] = {
        {"0/4", {0, 4}}, {"1/9", {4, 10}}, {"0/0", {4, 10}}, {"5", {0, 4, 10}}};
    for (const auto& [record, segments] : thirds) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            Prefs::SetString(SpinOdds::kRecordKey, record);
            Prefs::SetInt(SpinOdds::kSpinCountKey, 2);
            seen.insert(SpinOdds::Choose(3, random));
        }
        EXPECT_EQ(seen, segments) << record;
    }
    EXPECT_EQ(Prefs::GetString(SpinOdds::kRecordKey).substr(0, 2), "5/");
}

using SpinWheelTest = ClassicTest;

TEST_F(SpinWheelTest, TheWheelStopsOnTheSegmentThatPays) {
    Open();
    // The watch-video button's shine runs while spins are left, and stops with the last.
    const Ref<ShineSweep> shine = At("SpinPanel/Frame/Side/Used")->Get<ShineSweep>();
    EXPECT_TRUE(shine->play);
    Drive("tap Extras/Spin\ntap SpinPanel/Frame/Side/FreeSpin");
    const Ref<SpinWheelManager> wheel = The<SpinWheelManager>();
    ASSERT_TRUE(wheel->IsWheelSpinning());
    // The first spin on a device pays tokens, from segment 0 or 4.
    const int segment = wheel->selectedItem;
    ASSERT_TRUE(segment == 0 || segment == 4) << segment;
    // Closing is refused while it turns, and the words that the spin is used wait for its end.
    Drive("tap SpinPanel/Frame/Side/Close");
    EXPECT_TRUE(Visible("SpinPanel"));
    EXPECT_FALSE(Visible("SpinPanel/Frame/Side/FreeSpin"));
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!wheel->IsWheelSpinning()) return true;
            EXPECT_FALSE(Visible("SpinPanel/Frame/Side/Used")) << "while it turns";
            return false;
        },
        20));
    EXPECT_TRUE(Visible("SpinPanel/Frame/Side/Used"));
    const float angle = At("SpinPanel/Frame/Wheel/Disc")->LocalEulerAngles().z;
    const float middle = -(segment + 0.5f) * 30;
    EXPECT_NEAR(std::remainder(angle - middle, 360.0f), 0, 0.5f);

    const int paid = segment == 0 ? 2 : 3;
    EXPECT_EQ(Tokens(), kTokens + paid);
    EXPECT_EQ(TextAt("SpinPanel/Reward/Card/Amount"), std::to_string(paid));
    EXPECT_TRUE(Visible("SpinPanel/Reward"));
    The<SpinWheelHandler>()->OnCloseSpin();
    EXPECT_TRUE(Visible("SpinPanel"));  // Not while the prize shows.

    // One spin a day: the wheel says so, counts down to the next, and offers nothing more.
    ASSERT_TRUE(RunUntil([] { return !Visible("SpinPanel/Reward"); }, 5));
    EXPECT_THAT(TextAt("SpinPanel/Frame/Side/Timer"),
                testing::StartsWith("NEXT FREE SPIN IN 23h 59m "));
    EXPECT_EQ(TextAt("SpinPanel/Frame/Side/Left/Count"), "0");
    EXPECT_FALSE(Visible("SpinPanel/Frame/Side/FreeSpin"));
    EXPECT_TRUE(Visible("SpinPanel/Frame/Side/Used"));
    const Ref<ui::Group> used = At("SpinPanel/Frame/Side/Used")->Get<ui::Group>();
    EXPECT_FLOAT_EQ(used->Alpha(), 0.75f);
    EXPECT_FALSE(used->Interactable());
    EXPECT_FALSE(shine->play);
    EXPECT_EQ(Prefs::GetInt(SpinOdds::kSpinCountKey), 1);
    EXPECT_EQ(Prefs::GetInt(SpinWheelHandler::kTotalSpinCountKey), 1);
    EXPECT_EQ(Prefs::GetString(SpinOdds::kRecordKey), std::to_string(segment));
    The<SpinWheelHandler>()->OnFreeSpinClick();
    EXPECT_FALSE(wheel->IsWheelSpinning());

    Drive("tap SpinPanel/Frame/Side/Close\nrestart\nwait scene SceneHome\nwait 0.5");
    // Spent, it no longer opens by itself.
    EXPECT_FALSE(Visible("SpinPanel"));
    EXPECT_EQ(Tokens(), kTokens + paid);
}

TEST(SpinPeriodTest, TheCountdownReadsInWholeSecondsRoundedUp) {
    const std::pair<int64_t, const char*> cases[] = {
        {86'400'000, "NEXT FREE SPIN IN 1d"},          {86'399'001, "NEXT FREE SPIN IN 1d"},
        {86'399'000, "NEXT FREE SPIN IN 23h 59m 59s"}, {3'600'000, "NEXT FREE SPIN IN 1h"},
        {61'000, "NEXT FREE SPIN IN 1m 1s"},           {1, "NEXT FREE SPIN IN 1s"}};
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(SpinWheelHandler::CountdownText({milliseconds}), text) << milliseconds;
    }
}

// A day after the first spin of a period a new one begins, whose spin pays coins; a double tap
// spends one spin of it. A period that ends while the game is away is over when it comes back.
TEST_F(SpinWheelTest, ADayAfterItsFirstSpinANewPeriodGivesAnotherSpin) {
    Open();
    const Ref<SpinWheelManager> wheel = The<SpinWheelManager>();
    const auto spinToTheEnd = [&](std::string_view tap) {
        Drive(std::string(tap) + " SpinPanel/Frame/Side/FreeSpin");
        ASSERT_TRUE(RunUntil([&] { return !wheel->IsWheelSpinning(); }, 20));
        ASSERT_TRUE(RunUntil([] { return !Visible("SpinPanel/Reward"); }, 5));
    };
    Drive("tap Extras/Spin");
    spinToTheEnd("tap");
    const std::string end = Prefs::GetString(SpinWheelHandler::kPeriodEndKey);
    EXPECT_FALSE(end.empty());

    // A second before the period's end, then past it.
    Time::SetUtc(DateTime::Parse(end)->AddSeconds(-3));
    Step(80);
    EXPECT_THAT(TextAt("SpinPanel/Frame/Side/Timer"),
                testing::MatchesRegex("NEXT FREE SPIN IN [123]s"));
    ASSERT_TRUE(RunUntil([] { return Visible("SpinPanel/Frame/Side/FreeSpin"); }, 4));
    EXPECT_EQ(TextAt("SpinPanel/Frame/Side/Left/Count"), "1");
    EXPECT_EQ(TextAt("SpinPanel/Frame/Side/Timer"), "");
    EXPECT_EQ(Prefs::GetString(SpinWheelHandler::kPeriodEndKey), "");
    EXPECT_EQ(Prefs::GetInt(SpinOdds::kSpinCountKey), 0);

    // The first spin of a later period pays coins: 1000, 1500 or 2000.
    const int coins = Coins();
    spinToTheEnd("tap twice");
    EXPECT_EQ(Prefs::GetInt(SpinOdds::kSpinCountKey), 1);
    EXPECT_EQ(Prefs::GetInt(SpinWheelHandler::kTotalSpinCountKey), 2);
    EXPECT_THAT(Coins() - coins, testing::AnyOf(1000, 1500, 2000));
    EXPECT_NE(Prefs::GetString(SpinWheelHandler::kPeriodEndKey), end);

    Drive("tap SpinPanel/Frame/Side/Close\nrestart\nwait scene SceneHome\nwait 0.5");
    EXPECT_FALSE(Visible("SpinPanel"));
    Prefs::SetString(SpinWheelHandler::kPeriodEndKey, "2000-01-01T00:00:00.000Z");
    Drive("restart\nwait scene SceneHome\nwait 0.5");
    EXPECT_TRUE(Visible("SpinPanel"));
    EXPECT_TRUE(Visible("SpinPanel/Frame/Side/FreeSpin"));
    EXPECT_EQ(TextAt("SpinPanel/Frame/Side/Left/Count"), "1");
}

TEST_F(SpinWheelTest, AnUnreadablePeriodStartsANewOne) {
    Open();
    Prefs::SetInt(SpinOdds::kSpinCountKey, 1);
    Prefs::SetString(SpinWheelHandler::kPeriodEndKey, "soon");
    Drive("restart\nwait scene SceneHome\nwait 0.5");
    EXPECT_EQ(Prefs::GetInt(SpinOdds::kSpinCountKey), 0);
    EXPECT_EQ(Prefs::GetString(SpinWheelHandler::kPeriodEndKey), "");
    EXPECT_EQ(TextAt("SpinPanel/Frame/Side/Left/Count"), "1");
}

}  // namespace
}  // namespace game
