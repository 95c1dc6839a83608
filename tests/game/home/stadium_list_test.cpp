/*
 * Checks how tournament data becomes stadium cards and what stands between a card and its match.
 * The panel gets a list through OnPots and builds the cards from it; pressing a card's Enter then
 * leads on to team selection, or to a notice when the coins, the ground or the kit-bag slots do
 * not allow it. The fixture waits for an Enter control before each of its tests, so that the first
 * card is there to be used. The role check and the quick-play choice are called directly, without
 * a tap.
 */
#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/tournaments/records/tournament_group.h"
#include "game/tournaments/stadiums/match_card.h"
#include "game/tournaments/stadiums/stadium_entry.h"
#include "home_test.h"

namespace game {
namespace {

TEST(StadiumTeam, NeedsABatsmanAndABowler) {
    // Roles are compared without regard to case and within longer text, so "Fast BOWLER" counts as
    // a bowler, and an empty role is passed over. A role naming both counts as a batsman only:
    // "batsman" with "bowler batsman" still lacks a bowler.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"Batsman", "", "Fast BOWLER"}, true},
        {{"batsman", "batsman"}, false},
        {{"batsman", "bowler batsman"}, false},
        {{"bowler"}, false}};
    for (const auto& [roles, ready] : cases) {
        std::vector<SaveCardData> team(roles.size());
        for (size_t i = 0; i < roles.size(); ++i) team[i].playerRole = roles[i];
        EXPECT_EQ(MatchCard::HasBatsmanAndBowler(team), ready) << testing::PrintToString(roles);
    }
}

class StadiumListTest : public HomeTest {
protected:
    void SetUp() override {
        GoHome();
        Drive("tap FreeSide/Play\nwait control \"Enter\"");
    }

    // This is the panel's own list, not a copy, so call it again after OnPots to see the new
    // cards.
    static const std::vector<Ref<MatchCard>>& Cards() { return The<GameModesPanel>()->Cards(); }
    // Clicks the button itself, wherever it stands on the screen. There must be at least one card,
    // as the index is not checked.
    static void EnterFirst() { Cards()[0]->node->Find("Enter")->Get<ui::Button>()->Click(); }
};

TEST_F(StadiumListTest, StadiumsBeyondTheLooksTakeTheFirst) {
    // A copy, so the pot added below reaches the panel but not the stored data.
    TournamentGroup pots = *Store().DecryptedAllTournamentData();
    pots.ongoing.push_back(pots.GetAllPlaystoreTournament().back());
    The<GameModesPanel>()->OnPots(Reply(pots));

    ASSERT_EQ(Cards().size(), 7u);
    const auto look = [](int i) { return Cards()[i]->node->Get<ui::Image>()->GetSprite(); };
    // Six cards have looks of their own. The seventh, at index 6, falls back to the first look,
    // while index 5 must still differ from it.
    EXPECT_EQ(look(6), look(0));
    EXPECT_FALSE(look(5) == look(0));
    EXPECT_EQ(Cards()[0]->node->Find("Prize/Text")->Get<ui::Label>()->Text(), "100<sprite=2>");
    EXPECT_FALSE(Cards()[0]->node->Find("Window/Lock")->ActiveSelf());
    EXPECT_TRUE(Cards()[1]->node->Find("Window/Lock")->ActiveSelf());
    EXPECT_FALSE(Cards()[1]->node->Find("Enter")->Get<ui::Button>()->IsUsable());
}

// A ground whose scene is damaged in the cache during a session ends the loading with words and a
// way home, and the stake goes back (the cache is checked again at the next start).
TEST_F(StadiumListTest, AGroundThatCannotLoadLeadsHomeAndTakesNothing) {
    const int coins = Store().User().nonVrdWallet.coins;
    // With no ground damaged the match would simply load and the test would prove nothing, so it
    // stops here.
    ASSERT_GT(CutDownloadedGrounds(), 0);
    EnterFirst();
    AwaitTheGroundsNotice();
    Drive("tap \"HOME\"\nwait scene MainScene_NFTMode 60\nwait 2");
    EXPECT_EQ(Store().User().nonVrdWallet.coins, coins);
}

TEST_F(StadiumListTest, TheEntryFeeMustBeThereToTheCoin) {
    // One coin short of the fee of 50 is refused; exactly 50, further down, is enough.
    Store().UpdateVekCoins(49);
    EnterFirst();
    Drive("wait text \"enough QM coins\"");
    EXPECT_FALSE(IsBusy());
    // The notice is closed first, so that the second attempt starts from a free screen.
    GenericPopup::instance->NoButtonClicked();

    Store().UpdateVekCoins(50);
    EnterFirst();
    Drive("wait scene SceneTeamSel_MP_ScoreMode");
    EXPECT_EQ(Store().Pot().name, "Marina Maidan");
    EXPECT_EQ(Store().GetCurrentGameMode(), GameMode::PlayStore);
}

// With every kit-bag slot taken, ENTER's notice has a ✕ and no CANCEL: the back key does what
// the ✕ does, and the stadiums stay. It did nothing.
TEST_F(StadiumListTest, TheBackKeyClosesTheNoticeOfFullKitBagSlots) {
    Drive("account bag 0\naccount bag 0\naccount bag 0\naccount bag 0");
    EnterFirst();
    Drive("wait text \"closing this stays here\"\nwait 0.5\nkey press Escape\nwait 1");
    EXPECT_FALSE(Shows("slots are full"));
    EXPECT_FALSE(Shows("Are you sure you want to quit")) << "one answer to one press";
    EXPECT_TRUE(Cards()[0]->node->ActiveInHierarchy());
    // The stadium list is a page of the home scene, so staying on it means that the scene has not
    // changed.
    EXPECT_EQ(scenes::Current(), scene_names::kHome);
}

// The stadium that a way into matchmaking without a pot takes: the first card that can be entered.
TEST_F(StadiumListTest, QuickPlayIsTheFirstStadiumThatTheLevelOpens) {
    TournamentGroup pots = *Store().DecryptedAllTournamentData();
    // Holds pots by reference, so the levels raised further down count in the calls after them.
    const auto name = [&](int level) {
        const std::optional<Tournament> pot = StadiumEntry::QuickPlayPot(pots, level);
        return pot ? pot->name : "none";
    };
    EXPECT_EQ(name(1), "Marina Maidan");
    EXPECT_EQ(name(99), "Marina Maidan");
    EXPECT_EQ(name(0), "none");
    const std::string second = pots.GetAllPlaystoreTournament()[1].name;
    for (Tournament& pot : pots.ongoing) {
        // Closes the first stadium to anyone below level 99. Level 98 then gets the second one,
        // and level 1 gets none, because the others ask for more than that.
        if (pot.name == "Marina Maidan") pot.minUserLevel = 99;
    }
    EXPECT_EQ(name(98), second);
    EXPECT_EQ(name(1), "none");
}

TEST_F(StadiumListTest, AFailedListFreesTheScreen) {
    // Leaving and coming back makes the page ask for its list again. The failure has to arrive
    // while that request keeps the screen busy, which the assertion below makes sure of.
    Drive(
        "tap TopBar/Back\nwait control FreeSide/Play\nwait 2\ntap FreeSide/Play\nwait node "
        "Pages/Stadiums");
    ASSERT_TRUE(IsBusy());
    The<GameModesPanel>()->OnPots(APIResponse(true, "Connection Error"));
    EXPECT_FALSE(IsBusy());
    // The cards that were there from the fixture's first visit must not outlast the failed answer.
    EXPECT_TRUE(Cards().empty());
}

}  // namespace
}  // namespace game
