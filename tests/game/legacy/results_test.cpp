/*
 * Plays the result screens' animations on a bare canvas and looks at labels, stars and badge
 * pieces at chosen moments. Each test loads one prefab through Show, calls the screen's methods as
 * a match or quest would, and runs time forward to just before or after a step of the animation.
 * The quest's level and outcome pass through static members of GameData, which outlast a screen,
 * so the badge tests set the level before they read it.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/results/quest_game_over.h"
#include "game/legacy/results/quick_match_result_screen.h"
#include "game/legacy/results/result_screen.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

/// One of the single-player game's result screens, alone on a canvas, at 60 frames a second.
class ResultsTest : public GameTest {
protected:
    // The name is spliced into the markup: "MatchResult" loads LegacyResults/MatchResult below
    // Stage. The frame rate is fixed before the first Drive because some counts go by frames, 30
    // of them taking 0.5 s at this rate.
    void Show(const std::string& prefab) {
        options.framesPerSecond = 60;
        Drive("scene Kit/Widgets");  // In place of the start-up, which would replace the stage.
        Build(R"(<Node name="Stage"><Canvas/><Node prefab="LegacyResults/)" + prefab +
              R"("/></Node>)");
        Step();
    }
    static std::string TextAt(std::string_view path) {
        return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
    }
    // Looks at the parents too, so a node that is active itself under a hidden parent counts as
    // not shown.
    static bool Shown(std::string_view path) {
        return FindNode(path, Inactive::Include)->ActiveInHierarchy();
    }
    static Vec2 Anchored(std::string_view path) {
        return ui::Rect::Of(FindNode(path, Inactive::Include))->AnchoredPosition();
    }
};

TEST_F(ResultsTest, AQuickMatchCountsItsCoinsForThreeSecondsAfterTheFlagsHaveLanded) {
    Show("QuickMatchResult");
    const auto screen = The<QuickMatchResultScreen>();
    screen->SetUpScreens("INDIA", "AUSTRALIA", "182/4", "176/8", "INDIA WON BY 6 RUNS", {}, {});
    screen->SetCoinVal(1000);
    screen->SetUpXPValue(30);
    screen->QuickMatchVictoryResultAnimation();
    // Until its count starts, the label holds a blank inside the size tag and not a 0.
    EXPECT_EQ(TextAt("Gains/Coins/Count"), "<size=45> </size>");

    // The word lands by 2.9 s, the strip fills, each flag takes 1.8 s, and the right flag's glare
    // starts the counts at 7.1 s.
    RunFor(7.3f);
    // The left flag comes to rest at the x of a marker node, so the check follows the prefab if
    // the marker is moved.
    EXPECT_EQ(Anchored("LeftFlag"), Vec2(Anchored("Path/LeftSecond").x, 0));
    EXPECT_EQ(Anchored("RightFlag"), Vec2(0));
    const std::string early = TextAt("Gains/Coins/Count");
    ASSERT_THAT(early, testing::StartsWith("<size=50>"));
    // "<size=50>" has nine characters, so the number starts at index 9, and stoi stops at the "<"
    // of the closing tag. Size 50 marks a running count, 45 a finished one.
    const int counted = std::stoi(early.substr(9));
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, 1000);
    RunFor(0.5f);
    EXPECT_EQ(TextAt("Gains/Xp/Count"), "<size=45>30</size>");  // 30 frames, then its amount.
    // This makes 10.3 s in all, past the end of the coins' count at 7.1 + 3 = 10.1 s.
    RunFor(2.5f);
    EXPECT_EQ(TextAt("Gains/Coins/Count"), "<size=45>1000</size>");
}

TEST_F(ResultsTest, OnlyAQuickMatchShowsItsCoins) {
    Show("QuickMatchResult");
    const auto screen = The<QuickMatchResultScreen>();
    // One screen is set up twice, so the second pass also shows that coins already on view are
    // taken away again.
    for (const auto& [format, shown] : {std::pair{1, true}, {2, false}}) {
        platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, format);
        screen->SetUpScreens("A", "B", "1", "2", "B WON", {}, {});
        EXPECT_EQ(Shown("Gains/Coins/Count"), shown) << format;
        EXPECT_EQ(Shown("Gains/Coins"), shown) << format;
    }
    EXPECT_EQ(TextAt("Strip/RightSlot/Score"), "2");
    EXPECT_EQ(TextAt("ResultLine"), "B WON");
}

TEST_F(ResultsTest, TheMatchResultsBadgeHasAStarForEachLevelOfTheLastQuest) {
    Show("MatchResult");
    const auto screen = The<ResultScreen>();
    const auto stars = [] {
        int shown = 0;
        // Each bool adds 0 or 1, so the sum is the number of stars lit.
        for (const char* star : {"Stars/Star1", "Stars/Star2", "Stars/Star3"}) shown += Shown(star);
        return shown;
    };
    // Level 0: the first picture, "REWARD" and one star.
    GameData::playerCoinBoxToShow = 0;
    screen->CheckBadgeUserPlayedInLastMatch();
    EXPECT_EQ(stars(), 1);
    EXPECT_EQ(TextAt("Badge/Level"), "REWARD");
    GameData::playerCoinBoxToShow = 2;
    screen->CheckBadgeUserPlayedInLastMatch();
    // Level n lights n + 1 stars, so level 2 lights all three.
    EXPECT_EQ(stars(), 3);
    // A lower level without a reset leaves the third star lit.
    GameData::playerCoinBoxToShow = 1;
    screen->CheckBadgeUserPlayedInLastMatch();
    EXPECT_EQ(stars(), 3);
    screen->ResetBadge();
    EXPECT_EQ(stars(), 0);
}

TEST_F(ResultsTest, TheStagedMatchResultShowsTheBadgeItStagesWithoutAQuestBeforeIt) {
    // As a game that has just started: no quest has been played.
    GameData::playerCoinBoxToShow = 0;
    // With the level at 0 the badge would read "REWARD" with one star. Three stars and "LAST
    // QUEST" can therefore come only from what the staged scene sets.
    Drive("scene Staged/MatchResult\nwait text \"COINS RECEIVED\" 10");
    for (const char* star : {"Stars/Star1", "Stars/Star2", "Stars/Star3"})
        EXPECT_TRUE(Shown(star)) << star;
    EXPECT_EQ(TextAt("Badge/Level"), "LAST QUEST") << "not the reward of a game without a quest";
}

TEST_F(ResultsTest, TheCoinsReceivedCountForFiveSecondsAndASecondCountGoesOn) {
    Show("MatchResult");
    const auto screen = The<ResultScreen>();
    const auto count = [] {
        const std::string text = TextAt("Received/Count");
        // Takes what lies between the opening tag and the next "<": in "<size=45>300</size>" that
        // is at index 12, so three characters are read.
        return std::stoi(text.substr(9, text.find('<', 9) - 9));
    };
    screen->VictoryCycleAnim();
    // The half second beyond the count's five leaves room for its last frames.
    RunFor(2.9f + 5.5f);  // The word lands, then the bar starts the count.
    EXPECT_THAT(TextAt("Received/Count"), testing::EndsWith(" COINS RECEIVED"));
    const int first = count();
    EXPECT_NEAR(first, 300, 3);
    screen->ResetBottomButtonAnimAction();
    screen->DefeatCycleAnim();
    RunFor(1.3f + 5.5f);
    // The second count goes on from the first total, to about 600, although the buttons were reset
    // in between.
    EXPECT_NEAR(count(), first + 300, 3);
}

TEST_F(ResultsTest, AQuestLostAtTheEasiestLevelBreaksItsBadgeInTwo) {
    Show("QuestGameOver");
    const auto screen = The<QuestGameOver>();
    // A level of -3 is stored as 0, so it breaks the easiest badge and leaves the medium pieces
    // hidden.
    screen->ShowQuestResult(false, -3);
    EXPECT_EQ(GameData::playerCoinBoxToShow, 0);
    EXPECT_FALSE(GameData::isPlayerWon);
    RunFor(6);
    EXPECT_FALSE(Shown("Badges/Lost/Badge/Crack"));
    EXPECT_TRUE(Shown("Pieces/EasyLeft") && Shown("Pieces/EasyRight"));
    // The halves part evenly, 10 to each side of their resting place at 0.
    EXPECT_FLOAT_EQ(Anchored("Pieces/EasyLeft").x, -10);
    EXPECT_FLOAT_EQ(Anchored("Pieces/EasyRight").x, 10);
    EXPECT_FALSE(Shown("Pieces/MediumLeft"));

    // The reset has to undo all three effects, the crack, the pieces and their offset, or the next
    // result would start from a broken badge.
    screen->CrackOnCard_ResetAnimation();
    EXPECT_TRUE(Shown("Badges/Lost/Badge/Crack"));
    EXPECT_FALSE(Shown("Pieces/EasyLeft"));
    EXPECT_FLOAT_EQ(Anchored("Pieces/EasyLeft").x, 0);
}

TEST_F(ResultsTest, AQuestWonLightsItsStarAndAHardLevelMovesNoBadge) {
    Show("QuestGameOver");
    const auto screen = The<QuestGameOver>();
    const auto starAlpha = [] {
        return FindNode("Won/Badge/Stars/One", Inactive::Include)->Get<ui::Image>()->Alpha();
    };
    screen->ShowQuestResult(true, 0);
    RunFor(2.2f);
    // At 2.2 s the star is still clear, just before the badge starts at 2.3 s; at 3.4 s it has
    // landed and the star is full.
    EXPECT_EQ(starAlpha(), 0);
    RunFor(1.2f);  // The bar and the badge start at 2.3 s; the badge flies for 0.3 s.
    EXPECT_FLOAT_EQ(starAlpha(), 1);
    EXPECT_LT(math::Length(Anchored("Badges/Won/Badge")), 0.01f);
    EXPECT_TRUE(GameData::isPlayerWon);

    // Kept before the second result, as the place where the badge must still be after five
    // seconds.
    const Vec2 lostBadge = Anchored("Badges/Lost/Badge");
    screen->ShowQuestResult(false, 2);
    EXPECT_EQ(GameData::playerCoinBoxToShow, 2);
    RunFor(5);
    EXPECT_EQ(Anchored("Badges/Lost/Badge"), lostBadge);
    // Above the easiest level the crack stays on the whole badge, where the easiest one hides it
    // and shows two halves.
    EXPECT_TRUE(Shown("Badges/Lost/Badge/Crack"));
}

}  // namespace
}  // namespace game
