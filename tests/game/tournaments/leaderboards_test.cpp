/*
 * Fills boards on the server with rivals and checks what the details, the full board, the season
 * and the match history show of them. Crowd writes straight to the server's database, so it has to
 * run before a panel loads its rows, and Column then reads the visible ones back. Where the user's
 * row is pinned it comes first, followed by the ranks from 1. Other states are staged by changing
 * a copy of a pot, or by handing a panel a reply made by hand.
 */
#include "engine/ui/dropdown.h"
#include "game/tournaments/details/match_history_panel.h"
#include "pots_test.h"
#include "protocol/settings.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

/// The own row's rank, if there is one, and then 1 to `last`.
Texts Ranks(Texts own, int last) {
    // Ranks({"37"}, 3) gives 37, 1, 2, 3.
    for (int rank = 1; rank <= last; ++rank) own.push_back(std::to_string(rank));
    return own;
}

constexpr auto kDetailsRows = "Board/Rows/Viewport/Content";
constexpr auto kFullRows = "Leaderboard/Body/Board/Table/Rows/Viewport/Content";
constexpr auto kSeasonRows = "SeasonLeaderboard/Body/Board/Table/Rows/Viewport/Content";

using LeaderboardsTest = PotsTest;

TEST_F(LeaderboardsTest, TheDetailsPinTheUserAndPageOnAndWithholdRanksAtTheEnd) {
    Tournament pot = Choose("Daily Dash");
    Crowd(pot._id, 40, 37);
    // All three allowed matches are used up, which is why Play cannot be pressed below.
    pot.totalMatchConnected = pot.matchLimitCount = 3;
    pot.matchLimit = 1;
    // Leaves time for the first page and the scrolling before the pot ends and its ranks are
    // withheld.
    pot.end_date_time = In(20);
    OpenDetails(pot);
    // A page holds 25 rows. Rank 37 is beyond the first, but the user's row is pinned above it.
    EXPECT_EQ(Column(kDetailsRows, "Rank"), Ranks({"37"}, 25));
    // Crowd gives everyone 2 wins in 3 matches, and the percentage is cut off, not rounded to
    // 66.67.
    EXPECT_EQ(TextAt("WinRate/Value"), ": 66.66%");
    EXPECT_FALSE(Usable("PlayArea/Play"));

    ScrollDown();
    EXPECT_EQ(Column(kDetailsRows, "Rank"), Ranks({"37"}, 40));
    // The pinned row is child 0, so child 37 is rank 37, the user's place in the list, and child
    // 36 is a rival.
    EXPECT_TRUE(At(kDetailsRows)->Child(37)->Find("Own")->ActiveSelf());
    EXPECT_FALSE(At(kDetailsRows)->Child(36)->Find("Own")->ActiveSelf());

    Drive("wait node Side/Processing");
    // The pinned row and the 40 others all lose their rank.
    EXPECT_EQ(Column(kDetailsRows, "Rank"), Texts(41, "..."));
    EXPECT_FALSE(Visible("PlayArea"));
}

// The board advertised "Stronger cards are waiting in the marketplace. VISIT NOW", where VISIT NOW
// then said that there is no marketplace in this game. It shows only where there is one.
TEST_F(LeaderboardsTest, TheBoardAdvertisesOnlyAMarketplaceThatIsThere) {
    std::string& market = protocol::Settings::Current().marketplaceUrl;
    const std::string kept = market;
    for (const std::string& url : {std::string(), std::string("https://market.example/")}) {
        SCOPED_TRACE(url);
        market = url;
        // Opened anew for each address, so the board is built with the one just set.
        OpenDetails(Choose("Daily Dash"));
        EXPECT_EQ(Visible("Board/Banner"), !url.empty());
        EXPECT_EQ(Shows("waiting in the marketplace"), !url.empty());
        OpenLobby();
    }
    // The settings are shared, so the address goes back for the tests that follow.
    market = kept;
}

TEST_F(LeaderboardsTest, AWeeklyPotReloadsTheLobbyWhenItStarts) {
    Tournament pot = Choose("Daily Dash");
    pot.tournament_category = "Weekly";
    pot.is_upcoming = 1;
    // OpenDetails lets 2 seconds pass, so the start is still about 3 seconds away when the panel
    // is checked.
    pot.start_date_time = In(5);
    OpenDetails(pot);
    EXPECT_TRUE(Visible("Side/Starts"));
    EXPECT_FALSE(Visible("PlayArea"));
    Drive("wait control Choice/Join 12");
}

TEST_F(LeaderboardsTest, TheFullBoardOpensOnTheSessionsPotAndAnUnrankedUserHasNoRank) {
    Crowd(Choose("Daily Dash")._id, 2, 0);
    // Chosen last, which makes this the session's pot and so the one the board opens on.
    Crowd(Choose("Premier Pass")._id, 60, 37);
    Lobby().ShowTournamentLeaderBoardPanel();
    Drive("wait control Tabs/Previous");
    EXPECT_EQ(Column(kFullRows, "Rank"), Ranks({"37"}, 25));
    ScrollDown();
    // The pinned row and two pages of 25 make 51. Scrolling may already have loaded more.
    EXPECT_GE(Column(kFullRows, "Rank").size(), 51u);
    EXPECT_EQ(Column(kFullRows, "Name").at(50), "RIVAL 50");

    Drive("tap Side/Choice\ntap \"Daily Dash\"\nwait control Tabs/Previous");
    // A rank of 0 kept the user off this board, yet the pinned row stays, with a blank rank.
    EXPECT_EQ(Column(kFullRows, "Rank"), Ranks({""}, 2));

    Drive("tap Tabs/Previous\nwait control Tabs/Current");
    EXPECT_EQ(Column(kFullRows, "Rank"), Texts());
    EXPECT_TRUE(Shows("Nobody is on this leaderboard"));
    EXPECT_FALSE(Usable("Tabs/Previous"));
}

TEST_F(LeaderboardsTest, LeavingDuringALoadLeavesNoBusyIndicatorBehind) {
    Lobby().ShowTournamentLeaderBoardPanel();
    // Makes sure the load is still running when the player leaves. The 4 seconds afterwards let
    // its answer arrive with the panel gone.
    ASSERT_TRUE(IsBusy());
    Drive("key press Escape\nwait scene MainScene_NFTMode\nwait 4");
    EXPECT_FALSE(IsBusy());
}

TEST_F(LeaderboardsTest, TheSeasonShowsItsPodiumPrizesAndTheSeasonBefore) {
    // A season lasts 168 hours, one week. Its number comes from the server's own calculation, so
    // the board ids built here match the ones it looks up.
    const int64_t season = server::Period::At(Time::Utc(), 168).index;
    Crowd(fmt::format("stadium-season-{}", season), 120, 110);
    Crowd(fmt::format("stadium-season-{}", season - 1), 2, 2);
    EconomySide::Set(false);
    Drive("scene MainScene_NFTMode");
    DriveFile("steps/settle_home.drive");
    Drive("tap Shortcuts/Ranks\nwait text \"Rival 1\"\nwait 1");
    // The list stops at 100 of the 120 players, so rank 110 is seen only in the pinned row.
    EXPECT_EQ(Column(kSeasonRows, "Rank"), Ranks({"110"}, 100));
    EXPECT_EQ(TextAt("Podium/Second/Name"), "RIVAL 2");
    const std::string left = TextAt("Ends/Text");
    RunFor(1.1f);
    EXPECT_NE(TextAt("Ends/Text"), left);

    // Opening the prizes a second time must not add their rows again, so RANK 1 is counted once.
    Drive("tap Buttons/Prizes\ntap PrizeList/Frame/Close\ntap Buttons/Prizes");
    EXPECT_EQ(std::ranges::count(Column("PrizeRows/Viewport/Content", "Text"), "RANK 1"), 1);
    Drive("tap PrizeList/Frame/Close\ntap Buttons/Previous\nwait node LastSeason");
    // Last season's table pins no row for the user.
    EXPECT_EQ(Column("LastTable/Rows/Viewport/Content", "Rank"), Ranks({}, 2));
    // The user came second: the row keeps the colours of its place, as a podium row.
    const auto second = At("LastTable/Rows/Viewport/Content")->Child(1)->Find("Plate");
    EXPECT_EQ(second->Get<ui::Image>()->GetSprite().Name(), "Teal");
}

TEST_F(LeaderboardsTest, TheHistoryNamesEachOutcomeAndAFailureIsSaid) {
    constexpr auto kLines = "MatchHistory/Frame/Body/Rows/Viewport/Content";
    OpenDetails(Choose("Daily Dash"));
    Drive("tap Tools/History\nwait text \"You have not played\"");
    // The four lines cover the order of the rules: a disconnection hides the points and replaces
    // win or lose, unless dl_method is 1, which makes it a DLWin and shows the 3 points again. A
    // missing opponent becomes a dash.
    The<MatchHistoryPanel>()->OnHistory(Reply(HistoryDetails{{
        {.points = 7, .win_status = true, .opponentUser = "Ben"},
        {.points = 5},
        {.points = 9, .disConnection = true},
        {.points = 3, .disConnection = true, .dl_method = 1},
    }}));
    EXPECT_EQ(Column(kLines, "Result"), Texts({"Win", "Lose", "Disconnected", "DLWin"}));
    EXPECT_EQ(Column(kLines, "Points"), Texts({"7", "5", "-", "3"}));
    EXPECT_EQ(Column(kLines, "Opponent"), Texts({"Ben", "-", "-", "-"}));

    The<MatchHistoryPanel>()->OnHistory(APIResponse(true));
    Drive("wait text \"SOMETHING WENT WRONG\"");
}

}  // namespace
}  // namespace game
