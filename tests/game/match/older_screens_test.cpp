/*
 * Exercises the older match screens in their staged scene: a test calls a screen's methods or taps
 * its controls, lets game time run, then reads labels and visibility from the node tree. Screens
 * report their end through a callback passed in when they are shown, and the tests count or record
 * those calls. The score card is already open when the scene starts, so two tests tap OK before
 * they go on. The wording of the countdown is checked on its own, without a scene.
 */
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/match/older_modes/screens/match_status_animation_panel.h"
#include "game/match/older_modes/screens/older_screens_stage.h"
#include "game/match/older_modes/screens/revive_buzzer.h"
#include "game/match/older_modes/screens/score_board.h"
#include "game/match/older_modes/screens/session_screen.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

TEST(SessionCountdown, ReadsTheTimeLeftTrulyAndAWholeUnitAsTheOneBelow) {
    // The limits belong to the smaller unit: 60 is still "60" seconds and 3600 is "60:00" minutes,
    // and only one second more moves up. Seconds are padded to two digits but minutes under an
    // hour count are not: 3725 is 3600 + 2 * 60 + 5, told as "1:2:05".
    const std::tuple<float, const char*, const char*> cases[] = {
        {45, "45", "seconds.."},    {60, "60", "seconds.."},      {61, "1:01", "minutes.."},
        {120, "2:00", "minutes.."}, {3600, "60:00", "minutes.."}, {3660, "1:1:00", "hours.."},
        {3725, "1:2:05", "hours.."}};
    for (const auto& [seconds, time, unit] : cases) {
        const SessionScreen::Remaining remaining = SessionScreen::DescribeRemaining(seconds);
        EXPECT_EQ(remaining.time, time) << seconds;
        EXPECT_EQ(remaining.unit, unit) << seconds;
    }
}

/// The older match screens in their scene, filled by its stage.
class OlderScreensTest : public GameTest {
protected:
    // Sign-in comes before the scene is loaded, and the half second passes before a test looks up
    // its nodes.
    OlderScreensTest() {
        SignIn();
        Drive("scene Staged/OlderMatchScreens\nwait 0.5");
    }
    // Hidden nodes are searched too, so a label can be read after its screen has closed. The path
    // must exist and its node must carry a label.
    static std::string TextAt(std::string_view path) {
        return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
    }
    static bool Shown(std::string_view path) {
        return FindNode(path, Inactive::Include)->ActiveInHierarchy();
    }
    // The format is kept in the preferences, so set it before the screen call that depends on it.
    static void SetFormat(int format) {
        platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, format);
    }
};

// The scene opens on it, rather than on its buttons alone.
TEST_F(OlderScreensTest, TheScoreCardListsEachBatsmanAndSumsTheSide) {
    EXPECT_TRUE(Shown("ScoreCard"));
    const auto rows = FindNode("Rows")->Children();
    ASSERT_EQ(rows.size(), 7u);  // Five batsmen, then extras and the total.
    EXPECT_EQ(rows[0]->Find("Name")->Get<ui::Label>()->Text(), "Arjun Nadkarni (C)");
    EXPECT_EQ(rows[1]->Find("How")->Get<ui::Label>()->Text(), "NOT OUT");
    EXPECT_TRUE(rows[1]->Find("Mark")->ActiveSelf());
    EXPECT_FALSE(rows[0]->Find("Mark")->ActiveSelf());
    EXPECT_EQ(rows[4]->Find("Rate")->Get<ui::Label>()->Text(), "0.0");  // No balls faced.
    EXPECT_EQ(rows[1]->Find("Rate")->Get<ui::Label>()->Text(), "141.5");
    // The extras are summed ahead of their parts: 2 + 1 + 4 + 1 = 8.
    EXPECT_EQ(rows[5]->Find("Runs")->Get<ui::Label>()->Text(), "8 ([B]2, [LB]1, [W]4, [NB]1)");
    EXPECT_EQ(rows[6]->Find("Runs")->Get<ui::Label>()->Text(), "145 - 2 in 17.1 Overs");
    EXPECT_EQ(TextAt("Top/Score"), "145-2 (17.1)");
    EXPECT_EQ(TextAt("Top/Innings"), "2nd Innings");
}

TEST_F(OlderScreensTest, ATwoPlayerScoreCardClosesOnceWhetherPressedOrTimedOut) {
    SetFormat(24);
    const auto card = The<ScoreBoard>();
    const auto side = The<OlderScreensStage>()->Side();
    // Closes the card that the stage opened, so that both rounds below start from a closed one.
    Drive("tap \"OK\"\nwait 0.5");
    for (const bool press : {true, false}) {
        int closed = 0;
        card->Initialize(side, 1);
        card->Show(true, [&] { ++closed; });
        RunFor(2.2f);
        EXPECT_EQ(TextAt("Frame/Timer"), "TIME LEFT: 3");
        if (press) card->OnOK();
        // With 3 seconds left, 4 more run past the end of the timer. Without a press this is what
        // closes the card; after a press it would expose a second call from a timer still running.
        RunFor(4);
        EXPECT_EQ(closed, 1) << press;
        EXPECT_FALSE(Shown("ScoreCard"));
    }
}

TEST_F(OlderScreensTest, TheBreakCountsDownAndNextEndsItAtOnce) {
    const auto screen = The<SessionScreen>();
    int ended = 0;
    screen->Show(3, [&] { ++ended; });
    EXPECT_EQ(TextAt("Count/Time"), "3");
    RunFor(1.1f);
    EXPECT_EQ(TextAt("Count/Time"), "2");
    // 1.1 + 2.5 = 3.6 seconds in all, past the 3 of the break.
    RunFor(2.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Shown("Session"));

    screen->Show(125, [&] { ++ended; });
    EXPECT_EQ(TextAt("Count/Time"), "2:05");
    screen->OnNextButtonClick();
    // About 123 of the 125 seconds would still be left here, so the second call can only come from
    // the button. Both breaks share the counter, hence 2.
    RunFor(2);
    EXPECT_EQ(ended, 2);
}

// The staged innings is the chase that the score card and the bar show: its break says so too.
TEST_F(OlderScreensTest, TheBreakSumsUpTheInningsThatTheCardShows) {
    Drive("tap \"OK\"\ntap Stage/Break\nwait 0.5");
    const auto summaries = FindNode("Summaries")->Children();
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0]->Find("Team")->Get<ui::Label>()->Text(), "INDIA - 2nd Innings");
    EXPECT_EQ(TextAt("Top/Innings"), "2nd Innings");
}

TEST_F(OlderScreensTest, ADefeatBannerHasNeitherSmokeNorGlowAndHidesWhenDone) {
    const auto banner = The<MatchStatusAnimationPanel>();
    bool done = false;
    banner->ShowPanel(false, [&] { done = true; });
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Banner/Center"));
    EXPECT_FALSE(Shown("Banner/Smoke"));
    EXPECT_FALSE(Shown("Banner/Glow"));
    // Covers two setup spans and the view between them; the 0.2 seconds already run are the
    // margin.
    RunFor(banner->setupDuration * 2 + banner->viewDuration);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Shown("Banner/Center"));

    // The callback may be null. A victory brings the smoke that a defeat goes without.
    banner->ShowPanel(true, nullptr);
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Banner/Smoke"));
}

TEST_F(OlderScreensTest, TheReviveOfferAnswersInItsFormatsUntilFiveRevives) {
    const auto buzzer = The<ReviveBuzzer>();
    std::vector<bool> answers;
    // Answers are collected in order by reference, so one given during the call itself is seen as
    // soon as the call returns.
    const auto ask = [&] {
        buzzer->ShowBuzzer(true, [&](bool revive) { answers.push_back(revive); });
    };
    SetFormat(1);
    ask();
    EXPECT_EQ(answers, std::vector{false});  // No reviving in a quick match.

    SetFormat(15);
    answers.clear();
    ask();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Shown("Buttons/Video"));
    EXPECT_FALSE(Shown("Buttons/Token"));
    for (int revive = 0; revive < ReviveBuzzer::kMostRevives; ++revive) {
        buzzer->BuzzerPressed();
        ask();
    }
    // Each of the five presses answers true. The four offers between them stay open until pressed,
    // and the one after the fifth press is refused at once, which adds the false.
    EXPECT_EQ(answers, (std::vector{true, true, true, true, true, false}));
    EXPECT_EQ(buzzer->Revives(), ReviveBuzzer::kMostRevives);
}

}  // namespace
}  // namespace game
