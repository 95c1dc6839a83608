/*
 * Drives the winnings panel in a running game and reads its table back column by column. One test
 * earns a prize by playing a match and moving the clock past the pot's end; the other writes
 * entries straight into the server's store before the panel opens, then walks through its pages
 * and tabs.
 */
#include "pots_test.h"
#include "server/api/boards.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

class WinningsTest : public PotsTest {
protected:
    static Texts Cells(std::string_view label) { return Column("Winnings/Body/Table/Rows", label); }

    void OpenWinnings() {
        Lobby().ShowMyWinningPanel();
        Drive("wait control Kinds/Battles");
    }
};

TEST_F(WinningsTest, APrizeIsPaidOnceWhenThePotHasEnded) {
    const Tournament pot = Choose("Daily Dash");
    Drive("tap Choice/Join\nwait control PlayArea/Play\ntap PlayArea/Play");
    DriveFile("steps/play_tournament_match.drive");
    OpenLobby();
    // Read while the pot is still running, so the prize is not yet in it.
    const int before = Tokens();
    OpenWinnings();
    EXPECT_EQ(Cells("Name"), Texts());

    // The first visit brings the prize; the second, an hour later on the game's clock, must find
    // the same single row and the same balance, or it was paid twice.
    for (int visit = 0; visit < 2; ++visit) {
        Drive("restart");
        Time::SetUtc(DateTime::Parse(pot.end_date_time)->AddHours(1 + visit));
        Drive("wait scene MainScene_NFTMode");
        OpenLobby();
        OpenWinnings();
        EXPECT_EQ(Cells("Name"), Texts({"Daily Dash"}));
        EXPECT_EQ(Cells("Position"), Texts({"1"}));
        EXPECT_EQ(Cells("Coins"), Texts({"<sprite=0> 30000"}));
        EXPECT_EQ(Tokens(), before + 30'000);
    }
}

TEST_F(WinningsTest, EachKindHasItsOwnPagesAndColumns) {
    ChangeServer([](server::Store& store) {
        const auto win = [&](std::string_view kind, std::string_view name) {
            json::Value entry = server::WinningEntry("pot", name, 90, Time::Utc());
            entry.Set("botName", "Robo");
            store.AddWinning(Store().GetMyUserId(), kind, entry);
        };
        for (int i = 0; i < 9; ++i) win("vrd", "Mega Play Cup");
        win("battle", "Quick Duel");
        win("nonvrd", "Marina Maidan");
    });
    OpenWinnings();
    // Seven rows fill a page, so the nine entries split into 7 and 2, and the numbering runs on to
    // 8 and 9.
    EXPECT_EQ(Cells("Coins"), Texts(7, "<sprite=0> -"));
    EXPECT_FALSE(Visible("Table/Earlier"));
    Drive("tap Table/Later\nwait text \"Page: 2 / 2\"");
    EXPECT_EQ(Cells("Number"), Texts({"8", "9"}));
    EXPECT_FALSE(Visible("Table/Later"));

    Drive("tap Kinds/Battles\nwait text \"Quick Duel\"");
    EXPECT_TRUE(Shows("Robo"));
    EXPECT_FALSE(Shows("Position"));
    // Coming back from the free side lands on tournaments at page 1, though battles was the tab
    // left open.
    Drive(
        "tap Sides/Free\nwait text \"Marina Maidan\"\ntap Sides/Tradeable\nwait text \"Page: 1 / "
        "2\"");
    EXPECT_TRUE(Visible("Kinds/Tournaments/On"));
}

}  // namespace
}  // namespace game
