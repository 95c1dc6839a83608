#include "game/foundation/util/find.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/session/facade/server_manager.h"
#include "game/tournaments/leaderboards/live_leader_board.h"
#include "game/tournaments/pot_list.h"
#include "game/tournaments/records/tournament_group.h"
#include "game/tournaments/results/game_result_error_flow_handler.h"
#include "game/tournaments/results/level_over_ui_controller.h"
#include "game/tournaments/results/panels/result_panel.h"
#include "home_test.h"

namespace game {
namespace {

TEST(ResultCommentary, FiveRunsIsStillClose) {
    using enum CommentTypes;
    const std::tuple<bool, const char*, std::optional<CommentTypes>> cases[] = {
        {true, "115", ThrillingVictory}, {true, "114", MatchWon},      {false, "125", CloseDefeat},
        {false, "126", MatchLost},       {true, "12.5", std::nullopt}, {true, "", std::nullopt}};
    for (const auto& [won, theirs, comment] : cases) {
        EXPECT_EQ(LevelOver_UIController::ResultComment(
                      {._isWon = won, .totalRun_Player = 120, .totalRun_Opponent = theirs}),
                  comment)
            << theirs;
    }
}

class ResultTest : public HomeTest {
protected:
    LevelOverData data{._isWon = true,
                       .playerName = "Asha",
                       .opponentName = "Bilal",
                       .totalRun_Player = 42,
                       .totalRun_Opponent = "30"};

    /// The result layer alone, with that pot of the server's as the session tournament.
    void Enter(std::string_view potName) {
        Stage("Match/Results");
        Pending<APIResponse> reply;
        ServerManager::Instance->GetTournaments(reply);
        ASSERT_TRUE(RunUntil([&] { return reply.IsReady(); }));
        Store().EncryptSessionTournamentData(
            FindBy(StorePotList(reply.await_resume())->ongoing, &Tournament::name, potName)
                .value());
    }

    void Fill() { Results().Setup_ResultScreen(data); }

    void Show() {
        Fill();
        Results().ShowResultAnim();
        ASSERT_TRUE(RunUntil([] { return Results().CurrentPanel()->IsRunning(); }, 6));
    }

    static LevelOver_UIController& Results() { return *The<LevelOver_UIController>(); }
    static Ref<Node> Part(std::string_view name, std::string_view below = {}) {
        const Ref<Node> part = Results().CurrentPanel()->node->FindDescendant(name);
        return below.empty() ? part : part->Find(below);
    }
    static std::string Text(std::string_view name, std::string_view below = {}) {
        return Part(name, below)->Get<ui::Label>()->Text();
    }
};

TEST_F(ResultTest, TournamentPointsAreSummedLineByLine) {
    Enter("Daily Dash");
    data.totalRun_Player = 250;
    data.total_1s_Value = 5;
    data.total_6s_hit = 4;
    data.total_6s_Value = 6;
    data.winPoint = 50;
    data.isQzTournament = true;
    data.utMultiplier = 0.5f;
    data.utEarned = 125;
    data.total_Wickets_hit = 2;
    data.wicketsLost = 3;
    data.wicketRuns = -15;
    Fill();
    // Two counts of wickets, each named: the row said "Wickets" beside "Out 3 times".
    EXPECT_EQ(Text("WicketCost"), "Out 3 times: -15 runs");
    EXPECT_EQ(Text("Wickets", "Caption"), "Wickets taken");
    EXPECT_EQ(Text("Wickets", "Text"), "2");
    EXPECT_EQ(Text("Runs", "Points"), "1000");
    EXPECT_EQ(Text("Sixes", "Points"), "24");
    EXPECT_EQ(Text("Win", "Points"), "50");
    EXPECT_EQ(Text("Tokens", "Caption"), "250 X 0.5 = 125");

    data._isWon = false;
    data.totalRun_Player = -3;
    Fill();
    EXPECT_EQ(Text("Runs", "Text"), "0");
    EXPECT_EQ(Text("Runs", "Points"), "0");
    EXPECT_EQ(Text("Tokens", "Caption"), "-3 X 0 = 0");
}

TEST_F(ResultTest, TheRainRuleReplacesTheRunsAndExplainsItself) {
    Enter("Daily Dash");
    data.dl_method = 1;
    data.avg_score = 17;
    data.dlVictory = 25;
    Show();
    EXPECT_EQ(Text("Runs", "Caption"), "DL Runs");
    EXPECT_EQ(Text("Runs", "Points"), "17");
    EXPECT_EQ(Text("Win", "Points"), "25");
    Drive("wait 1\ntap RainInfo\nwait node RainRule 1\nwait 8.5");
    EXPECT_FALSE(Visible("RainRule"));
}

TEST_F(ResultTest, TheMatchLimitAndTheServerCanRefuseTheNextMatch) {
    Enter("Daily Dash");
    data.matchLimit = 1;
    data.matchLimitCount = data.totalMatchConnected = 5;
    Show();
    EXPECT_FALSE(Usable("NextMatch"));

    data.totalMatchConnected = 3;
    Fill();
    EXPECT_EQ(Text("MatchesLeft"), "Match Played 3 of 5");
    // A guest has no tradeable team.
    Drive("tap NextMatch\nwait text \"PLEASE NOTE\"");
    EXPECT_FALSE(IsBusy());
    EXPECT_TRUE(Usable("NextMatch"));
}

TEST_F(ResultTest, PicturesThatDoNotExistDoNotHoldUpTheResult) {
    Enter("Marina Maidan");
    data.profileIndex_opponent = 999;
    data.mNVRDResultData = {.coinsEarned = 100, .didWeGotKitbag = true, .kitbagType = 17};
    Show();
    EXPECT_EQ(Part("They", "Avatar/Picture")->Get<ui::Image>()->GetSprite(),
              PlayerInfoAccessTable::Avatar(1));
    EXPECT_EQ(Part("Bag", "Picture")->Get<ui::Image>()->GetSprite().Name(), "pk1-nvrd");
    EXPECT_EQ(Text("Bag", "Text"), "Kit bag");
    EXPECT_EQ(Text("Coins", "Text"), "100");
}

// A match whose result's answer could not be read is shown as played, won or lost, with the
// reason above the tiles that wait for the server.
TEST_F(ResultTest, AResultAwaitingTheServerSaysWhyWonOrLost) {
    Enter("Marina Maidan");
    data.disConnectionMessage = "The server's answer could not be read";
    data.isCounted = false;
    data.awaitingServer = true;
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        data._isWon = won;
        Fill();
        EXPECT_TRUE(Part("Connection")->ActiveSelf());
        EXPECT_EQ(Text("Connection"), "THE SERVER'S ANSWER COULD NOT BE READ");
        EXPECT_EQ(Text("Xp", "Text"), "Pending");
    }
    // A connection lost before the match was counted leaves no such line under a defeat.
    data.awaitingServer = false;
    data.disConnectionMessage = "YOUR CONNECTION HAS BEEN LOST!";
    Fill();
    EXPECT_FALSE(Part("Connection")->ActiveSelf());
}

TEST_F(ResultTest, PlayingAgainNeedsTheFeeAndNotesTheKitBagSlots) {
    Enter("Marina Maidan");
    Store().isKitBagFilled = true;
    Show();
    // A win with every slot taken brings no bag. The result showed only the coins, with no word
    // of the bag; its tile now says why none came.
    EXPECT_TRUE(Part("Bag")->ActiveInHierarchy());
    EXPECT_EQ(Text("Bag", "Text"), "No bag: slots full");

    Store().UpdateVekCoins(49);
    Drive("tap \"Play again\"\nwait text \"Insufficient fund\"\ntap \"OK\"\nwait 0.5");
    const auto again = Part("Again")->Get<ui::Button>();
    EXPECT_FALSE(again->Interactable());

    again->SetInteractable(true);
    Store().UpdateVekCoins(50);
    Drive("tap \"Play again\"\nwait scene SceneTeamSel_MP_ScoreMode");
    EXPECT_FALSE(Store().isKitBagFilled);
}

// With every kit-bag slot taken, PLAY AGAIN said "ERROR / Kitbag slots are full. Do you want to
// continue ?", and neither it nor the stadium's ENTER said what became of the bag of a win: none
// comes. A notice now says so, and what each button does.
TEST_F(ResultTest, FullKitBagSlotsAreANoticeThatSaysAWinBringsNoBag) {
    Enter("Marina Maidan");
    Drive("account bag 0\naccount bag 0\naccount bag 0\naccount bag 0");
    Store().UpdateVekCoins(50);
    Show();
    // The back key does what CANCEL does: it did nothing.
    for (const char* cancel : {"tap \"CANCEL\"", "key press Escape"}) {
        SCOPED_TRACE(cancel);
        Drive("tap \"Play again\"\nwait text \"slots are full\"");
        EXPECT_TRUE(Shows("NOTICE"));
        EXPECT_FALSE(Shows("Error"));
        EXPECT_TRUE(Shows("brings no new kit bag"));
        EXPECT_TRUE(Shows("CONTINUE plays it without a new bag; CANCEL stays here."));
        Drive(fmt::format("{}\nwait no text \"slots are full\" 3\nwait 0.5", cancel));
        EXPECT_TRUE(Results().CurrentPanel()->IsRunning()) << "the result stays";
    }
    Drive(
        "tap \"Play again\"\nwait text \"slots are full\"\ntap \"CONTINUE\"\n"
        "wait scene SceneTeamSel_MP_ScoreMode");
}

TEST_F(ResultTest, AWonKitBagOpensBeforeThePanel) {
    Enter("Daily Dash");
    Store().SetWinKitBagResult(KitBagOpeningResult{.kitBagSlotResults = {{.itemQuantity = 10}}});
    Fill();
    Results().ShowResultAnim();
    RunFor(8);
    EXPECT_FALSE(Results().CurrentPanel()->IsRunning());
    for (int taps = 0; taps < 10 && !Shows("Done"); ++taps) Drive("tap 640 360\nwait 2");
    Drive("tap \"Done\"\nwait node TournamentResult 3");
}

TEST_F(ResultTest, ADuelSkipsTheKitBagAndOffersWhatItsRoomAllows) {
    Enter("Friends Duel");
    Store().SetWinKitBagResult(KitBagOpeningResult{.kitBagSlotResults = {{.itemQuantity = 10}}});
    data.OneVOne_winning_amount = 1.9f;
    Show();
    EXPECT_EQ(Text("Won", "Text"), "19,000") << "in the tokens that the win pays";
    EXPECT_FALSE(Part("Again")->ActiveSelf());
    EXPECT_FALSE(Part("Rematch")->ActiveSelf());
    Results().Onclick_RequestRematch();
    Drive("wait text \"opponent left\" 2");
}

TEST_F(ResultTest, TheLiveRankCountsTheMatchInHandAndStopsAtTheEnd) {
    Enter("Premier Pass");
    // In a match it lies among the emoji, which are no part of the result layer.
    Build(R"(<Node><Canvas/><Node prefab="Results/LiveRank"/></Node>)");
    Tournament pot = Store().Pot();
    pot.matchLimitCount = 3;
    pot.totalMatchConnected = 1;
    pot.end_date_time = In(4);
    Store().EncryptSessionTournamentData(pot);
    The<LiveLeaderBoard>()->RefreshLeaderBoardData();
    RunFor(7);

    std::string dots;
    for (const auto& dot : At("Stats/Dots")->GetAllInChildren<ui::Image>())
        dots += dot->GetSprite().Name() + " ";
    EXPECT_EQ(dots, "Disc Disc Ring ");
    EXPECT_FALSE(Visible("Stats/Rank"));
    EXPECT_EQ(TextAt("Stats/Time"), "-");
}

TEST_F(ResultTest, LeavingAFailedUploadIsAskedTwice) {
    Enter("Marina Maidan");
    The<GameResultErrorFlowHandler>()->Show_Popup();
    Drive("tap \"Cancel\"\ntap \"Stay\"\ntap \"Retry\"");
    EXPECT_FALSE(Visible("UploadFailed"));
}

}  // namespace
}  // namespace game
