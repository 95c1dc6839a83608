/*
 * Checks the home screen and what hangs on it: the two sides, daily rewards, badges, countdowns,
 * banners, help, the featured tournament, practice and the tips of a match's loading. Most tests
 * go through GoHome to a settled home, then either drive the interface by script or hand an answer
 * to a controller and read the labels. The choice of side, the wallet and the user's teams live
 * outside the scene, so tests that reload it or leave it can see what was kept. Timed checks run
 * the clock a little beyond the end they wait for.
 */
#include <set>

#include "engine/scene/scenes.h"
#include "game/home/popups/downloaded_popup.h"
#include "game/home/screen/economy_side.h"
#include "game/home/screen/home_screen_indicator_controller.h"
#include "game/home/screen/home_screen_ui_controller.h"
#include "game/home/screen/tradeable_team.h"
#include "game/home/timers/event_timer.h"
#include "game/home/tips/tips_manager.h"
#include "game/tournaments/featured/mainscreen_tournament_controller.h"
#include "home_test.h"
#include "protocol/settings.h"

namespace game {
namespace {

// The first place is the batsman's and the others are bowlers'. A place with an empty id counts as
// unfilled, so three places with just the batsman fail, while a bowler in either later place is
// enough.
TEST(TradeableTeam, NeedsTheBatsmanAndOneBowler) {
    const std::pair<std::vector<std::string>, bool> cases[] = {{{}, false},
                                                               {{"bat"}, false},
                                                               {{"bat", "", ""}, false},
                                                               {{"", "b1", "b2"}, false},
                                                               {{"bat", "", "b2"}, true}};
    for (const auto& [ids, qualifies] : cases) {
        std::vector<SaveCardData> team(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) team[i].orva_id = ids[i];
        EXPECT_EQ(TradeableTeam::Qualifies(team), qualifies) << testing::PrintToString(ids);
    }
}

TEST(Banner, ItsIdCannotLeaveTheImageFolder) {
    EXPECT_EQ(DownloadedPopup::LocalName("Sale-2_b"), "Popup_Sale-2_b");
    // Each of the six characters before the x becomes an underscore, which with the prefix's own
    // makes seven. Letters, digits, hyphens and underscores pass through, so no path separator or
    // dot reaches the file name.
    EXPECT_EQ(DownloadedPopup::LocalName("../..\\x.y"), "Popup_______x_y");
}

TEST_F(HomeTest, TheChosenSideOutlastsTheScene) {
    GoHome();
    Drive("tap Sides/Tradeable\nwait control TradeableSide/Tournaments");
    EXPECT_FALSE(Visible("Shortcuts/Missions"));

    Drive("scene MainScene_NFTMode\nwait 0.5");
    EXPECT_TRUE(Visible("Shortcuts/Winnings"));
    EXPECT_FALSE(Visible("FreeSide"));

    // With the tutorial on, the kept choice is overruled and the home opens on the free side.
    platform::Prefs::SetInt("IsTutorialEnabled", 1);
    Drive("scene MainScene_NFTMode\nwait 0.5");
    EXPECT_FALSE(EconomySide::IsVrd());
    EXPECT_TRUE(Visible("FreeSide"));
}

// Back on the home with a reward unclaimed (from the World Cup, say), the daily rewards came over
// it as it came to rest, or before it was seen at all: the back arrow seemed to lead to them. The
// home now stands a moment, and then they come.
TEST_F(HomeTest, TheHomeIsSeenBeforeTheDailyRewardsComeOverIt) {
    SignIn();
    ASSERT_FALSE(Shows("Daily rewards"));
    ASSERT_TRUE(RunUntil(
        [] {
            const auto home = HomeScreenUiController::Instance;
            return home && home->IsAtRest();
        },
        30));
    // Counted from the moment the home is at rest, so a slow load does not use up the time in
    // which it must be seen alone.
    RunFor(0.7f);
    EXPECT_FALSE(Shows("Daily rewards"));
    EXPECT_TRUE(RunUntil([] { return Shows("Daily rewards"); }, 5)) << "then they come";
}

// Every way back to the home loads its scene anew, and the daily rewards, once shown and closed,
// came over it again at each return, from pages that the player had opened from the home itself.
// They open by themselves once in a visit, which lasts from the sign-in to the server's next day.
TEST_F(HomeTest, TheDailyRewardsOpenByThemselvesOnceAVisit) {
    GoHome();
    const char* const roads[] = {
        "tap \"World Cup\"\nwait scene WorldCup\nwait 2\nkey press Escape",
        "tap Shortcuts/Ranks\nwait scene NFT_TournamentScene\nwait 2\ntap TopBar/Back",
        ("tap Sides/Tradeable\ntap Shortcuts/Winnings\nwait scene NFT_TournamentScene\nwait 2\n"
         "tap PassesButton\nwait 2\ntap HomeButton"),
        "scene MainScene_NFTMode",
    };
    for (const char* road : roads) {
        SCOPED_TRACE(road);
        Drive(road);
        // The wait gives the rewards time to come up, so that their absence means something.
        Drive("wait scene MainScene_NFTMode\nwait 6");
        EXPECT_FALSE(Shows("Daily rewards"));
        // The badge's own switch is read, which does not depend on whether the side around it is
        // showing.
        EXPECT_TRUE(At("Shortcuts/Rewards/Badge")->ActiveSelf()) << "still waiting to be claimed";
        // The third road leaves the tradeable side chosen, and that choice outlasts the scene, so
        // the free side is put back before the next road.
        Drive("tap if Sides/Free\nwait 1");
    }
    // A day passes, on the server's clock and on the one that the session keeps of it.
    Time::SetUtc(Time::Utc().AddDays(1));
    Store().SetServerTime(Store().GetServerTime().AddDays(1).ToString());
    Drive("scene MainScene_NFTMode");
    EXPECT_TRUE(RunUntil([] { return Shows("Daily rewards"); }, 10)) << "a new day, a new visit";
}

TEST_F(HomeTest, TheTopBarFollowsTheWallet) {
    GoHome();
    Store().UpdateVekCoins(1234);
    EXPECT_EQ(TextAt("CoinCounter/Text"), "<sprite=2> 1234");
    // An update of the coins must leave the other counter as it was.
    EXPECT_EQ(TextAt("TokenCounter/Text"), "<sprite=0> 0");
}

TEST_F(HomeTest, BadgesAndCountdownsFollowTheLastGoodAnswer) {
    GoHome();
    const auto badges = HomeScreenIndicatorController::Instance();
    badges->OnStatus(Reply(IndicatorStatus{.isPendingNotifications = 3,
                                           .isPendingMissions = true,
                                           .isPendingClaimedSpin = In(3602.5),
                                           .isPendingDailyObjectives = In(3)}));
    EXPECT_EQ(TextAt("Inbox/Badge/Text"), "3");
    EXPECT_TRUE(Visible("Missions/Words/Timer"));
    EXPECT_FALSE(Visible("Rewards/Words/Timer"));

    RunFor(6);
    EXPECT_FALSE(Visible("Missions/Words/Timer"));
    // After 6 seconds, 3602.5 has fallen to about 3596, which is 59 min 56 s. The hours stay in
    // the text as 00h, while the countdown of 2.5 seconds further down starts with minutes.
    EXPECT_TRUE(TextAt("Spin/Words/Timer").starts_with("00h:59m:5")) << TextAt("Spin/Words/Timer");

    // An answer marked as an error leaves the badges alone. An empty but good answer counts as
    // news that nothing is pending and switches them off.
    badges->OnStatus(APIResponse(true, "down"));
    EXPECT_TRUE(Visible("Missions/Badge"));
    badges->OnStatus(APIResponse(false, {}, "{}"));
    EXPECT_FALSE(Visible("Missions/Badge"));

    badges->OnStatus(Reply(IndicatorStatus{.isPendingClaimedSpin = In(2.5)}));
    EXPECT_TRUE(TextAt("Spin/Words/Timer").starts_with("00m:0"));
    RunFor(4);
    EXPECT_FALSE(Visible("Spin/Words/Timer"));

    // A day and 16 s is not 16 s.
    badges->OnStatus(Reply(IndicatorStatus{.isPendingClaimedSpin = In(86416.5)}));
    EXPECT_TRUE(TextAt("Spin/Words/Timer").starts_with("1d:00h:00m:1"))
        << TextAt("Spin/Words/Timer");
}

// Registering a name again replaces its earlier countdown and callback, so the first "a" must
// never fire. "b" starts itself anew from its own end callback, and its subscriber is still told
// of the end that came.
TEST_F(HomeTest, CountdownsEndOneToATickAndMayRestartThemselves) {
    GoHome();
    EventTimer& timer = *EventTimer::instance;
    std::vector<double> ends;
    const auto note = [&] { ends.push_back(Time::RealNow()); };
    timer.RegisterForTimer("a", 1, {}, [] { FAIL() << "replaced"; });
    timer.RegisterForTimer("a", 2, {}, note);
    timer.RegisterForTimer("b", 2, {}, [&] { timer.RegisterForTimer("b", 60, {}, {}); });
    timer.SubscribeForTimer("b", {}, note);
    // The inner call runs first and returns the handle that the outer one removes, so this
    // callback is gone before the countdown ends.
    timer.UnSubscribeForTimer("b", timer.SubscribeForTimer("b", {}, [] { FAIL() << "gone"; }));

    RunFor(5);
    ASSERT_EQ(ends.size(), 2u);
    // Both countdowns were due at 2 seconds, but one ends per tick, so the second note comes a
    // second after the first.
    EXPECT_NEAR(ends[1] - ends[0], 1, 0.1);
    EXPECT_EQ(timer.RemainingTime("a"), 0);
    // About 3 of the new 60 seconds have passed, which shows that the restart was not wiped out
    // when the old countdown was finished.
    EXPECT_GT(timer.RemainingTime("b"), 50);
}

TEST_F(HomeTest, BannersShowInTurnAndOnlyOnce) {
    GoHome();
    const std::string picture = protocol::Settings::Current().serverUrl + "images/pots/cup.png";
    const std::vector<PopupDetails> banners{{"a", picture, "Shop now", "https://example.com"},
                                            {"b", picture}};
    const auto popup = The<DownloadedPopup>();
    popup->Initialize(banners);
    // Both banners have the same node name, so the short wait lets the first one go before the
    // second is looked for.
    Drive("wait text \"Shop now\"\ntap Banner/Frame/Close\nwait 0.1\nwait node Banners/Banner");
    // The second banner has no button text and no link, so it offers no button to follow.
    EXPECT_FALSE(Visible("Buttons/Go"));
    Drive("tap Banner/Frame/Close");

    // The same ids come again and are passed over because they have been shown.
    popup->Initialize(banners);
    RunFor(3);
    EXPECT_FALSE(popup->IsPopupShown());

    // A banner whose picture cannot be fetched is not shown at all, not even as an empty frame.
    popup->Initialize({{"c", picture + ".missing"}});
    RunFor(3);
    EXPECT_FALSE(popup->IsPopupShown());
}

TEST_F(HomeTest, HelpPlaysAClipToItsEndAndClosesInTwoSteps) {
    GoHome();
    Drive("tap HelpButton\nwait control \"Watch\"");
    At("Row(Clone)/Watch")->Get<ui::Button>()->Click();
    Drive("wait text \"Point the stick\"");
    // The first clip has none before it.
    EXPECT_FALSE(Usable("Clip/Previous"));
    Drive("tap Clip/Next\nwait text \"choose a stadium\"\nwait node Controls/Replay 40");
    // The first close leads from the clip back to the list of topics, and the second closes the
    // help itself.
    Drive("tap Help/Frame/Close\nwait control \"Watch\"\ntap Help/Frame/Close");
    EXPECT_FALSE(Visible("Overlays/Help"));
}

TEST_F(HomeTest, TheFeaturedTournamentCountsDown) {
    GoHome();
    const auto featured = The<Mainscreen_TournamentController>();
    featured->Set_TournamentStatus(
        {.start_date_time = In(2), .end_date_time = In(60), .is_upcoming = 1});
    EXPECT_TRUE(TextAt("FeaturedTime").starts_with("STARTS IN "));
    // The start was 2 seconds away. The label must change by itself when that time passes, with no
    // new status from outside.
    RunFor(4.5f);
    EXPECT_EQ(TextAt("FeaturedTime"), "TOURNAMENT STARTED");

    featured->Set_TournamentStatus({.end_date_time = In(2), .is_ongoing = 1});
    RunFor(4.5f);
    EXPECT_EQ(TextAt("FeaturedTime"), "TOURNAMENT COMPLETED");

    featured->Set_TournamentStatus({.is_completed = 1});
    EXPECT_EQ(TextAt("FeaturedTitle"), "NO TOURNAMENT");
}

TEST_F(HomeTest, PracticeLendsAPlayableTeam) {
    GoHome();
    Drive("tap FreeSide/Practice\nwait scene SceneTeamSel_MP_ScoreMode");
    EXPECT_EQ(Store().GetCurrentGameMode(), GameMode::PracticeMode);
    EXPECT_EQ(Store().Get_MyTeam_UPCList().size(), 4u);
}

// The card of the match's loading tells only what this game does: the older product's table spoke
// of a career mode and of experience by the run.
TEST_F(HomeTest, TheTipsBeforeAMatchAreTheGamesOwn) {
    GoHome();
    Build(R"(<Node name="Loading"><Canvas/><Node name="TipCard">
               <TipsManager txtTitle="@Heading" txtInfo="@Advice" imgPhoto="@Photo"/>
               <Node name="Photo"><Image/></Node><Node name="Heading"><Label/></Node>
               <Node name="Advice"><Label/></Node></Node></Node>)");
    const std::vector<std::string>& tips = Store().Config().tips;
    ASSERT_FALSE(tips.empty());
    std::set<std::string> shown;
    // One draw proves little, as the choice is random. Sixty draws must give at least three
    // different tips, and each must stand in the configured list.
    for (int draw = 0; draw < 60; ++draw) {
        The<TipsManager>()->ShowRandomTip();
        shown.insert(TextAt("Loading/TipCard/Advice"));
    }
    EXPECT_GT(shown.size(), 2u);
    for (const std::string& tip : shown) EXPECT_NE(std::ranges::find(tips, tip), tips.end()) << tip;
}

// The match's loading showed two different tips at once: its card's, and the loading bar's line.
TEST_F(HomeTest, TheMatchsLoadingGivesOneTip) {
    GoHome();
    Drive("scene SceneLoadingMatch\nwait 1");
    ASSERT_EQ(scenes::Current(), "SceneLoadingMatch");
    EXPECT_TRUE(Visible("TipCard"));
    EXPECT_FALSE(Shows("Tips:"));
}

TEST_F(HomeTest, PracticeIntroducesTheBatsmanItLends) {
    GoHome();
    // The user's own first card is not the lent team's.
    ORVA_UserData user = Store().GetUserData();
    // If the user's first card were also the lent team's first, a caption taken from the wrong
    // team would pass. The swap makes the two names differ, and the check on them below confirms
    // it before the caption is read.
    std::swap(user.nonVrdTeam.at(0), user.nonVrdTeam.at(1));
    Store().SetUserData(user);
    Drive("tap FreeSide/Practice\nwait scene GameScene 60\nwait text \"Now batting\" 60");
    ASSERT_EQ(Store().GetCurrentGameMode(), GameMode::PracticeMode);
    const std::string lent = Store().GetMyVRDTeam().at(0).name;
    EXPECT_NE(lent, user.nonVrdTeam.at(0).name);
    EXPECT_EQ(FindNode("Caption/Card/Name")->Get<ui::Label>()->Text(), lent);
}

}  // namespace
}  // namespace game
