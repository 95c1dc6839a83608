/*
 * Plays the tournament lobby in its real scene and checks which card is chosen, which section it
 * lies in and what the join button offers. The fixture signs in and opens the lobby; most tests
 * then hand the panel pots of their own, let game time run, and read the labels back. The chosen
 * pot is also kept in the store as the session's pot, so both places are compared. Pots are copied
 * from the server's list, so they can be made only after the lobby has been set up.
 */
#include "game/tournaments/lobby/lobby_request.h"
#include "game/tournaments/lobby/pot_facts.h"
#include "game/tournaments/lobby/tournament_card.h"
#include "game/tournaments/lobby/tournaments_panel.h"
#include "game/tournaments/records/tournament_group.h"
#include "home_test.h"

namespace game {
namespace {

// The second and third numbers of a row are its first and last rank. A last rank of 0 means that
// rank alone, so {500, 1, 0} pays rank 1, {200, 2, 3} pays ranks 2 and 3, and rank 4 gets a dash.
TEST(PotPrizes, ARowCoversOneRankOrARange) {
    const Tournament pot{.pots_price_range = {{500, 1, 0}, {200, 2, 3}}};
    const char* const prizes[] = {"500", "200", "200", "-"};
    for (int rank = 1; rank <= 4; ++rank) EXPECT_EQ(PrizeText(pot, rank), prizes[rank - 1]);
}

class LobbyTest : public HomeTest {
protected:
    void SetUp() override {
        GoHome();
        Drive("scene NFT_TournamentScene\nwait control Choice/Join");
    }

    static TournamentsPanel& List() { return *The<TournamentsPanel>(); }
    // A card's section is the name of its parent node, so a move shows up as a new parent.
    static std::string SectionOf(int card) { return List().Cards().at(card)->node->Parent()->name; }

    /// A pot like the server's first, with that window in seconds from now.
    static Tournament PotFrom(std::string id, double start, double end) {
        Tournament pot = Store().DecryptedAllTournamentData()->GetAllVrdTournaments().front();
        pot._id = pot.name = std::move(id);
        // The window counts from the moment of this call, so a test that times a pot has to show
        // it straight away.
        pot.start_date_time = In(start);
        pot.end_date_time = In(end);
        // The flags follow from the start alone: a start of 0 or less is ongoing, whatever the
        // end.
        pot.is_upcoming = start > 0;
        pot.is_ongoing = start <= 0;
        return pot;
    }
};

TEST_F(LobbyTest, TheSessionFollowsTheChoiceAndARebuildReplacesTheCards) {
    const size_t count = List().Cards().size();
    // The third card is picked below, so fewer than three would leave nothing to pick.
    ASSERT_GE(count, 3u);
    for (const auto& card : List().Cards()) EXPECT_EQ(card->Pot().GetGameMode(), GameMode::VRD);
    List().Cards()[2]->OnClick_Select();
    EXPECT_EQ(Store().Pot()._id, List().Cards()[2]->Pot()._id);

    List().SetActive(false);
    List().Enable({});
    RunFor(3);
    // Counted over the scene and not in the panel's own list, so that old cards left behind by the
    // rebuild would show.
    EXPECT_EQ(FindAllByType<TournamentCard>().size(), count);
    EXPECT_EQ(Store().Pot()._id, List().GetCurrentTournament()._id);

    List().PopulateTournamentCards({.ongoing = {PotFrom("only", -10, 100)}});
    EXPECT_EQ(List().CurrentSelectedTournamentIndex(), 0);
    EXPECT_EQ(Store().Pot()._id, "only");

    List().PopulateTournamentCards({});
    EXPECT_TRUE(Visible("TournamentList/Empty"));
    EXPECT_FALSE(Visible("Choice/Join"));
}

// A pot of one read "1 Players".
TEST_F(LobbyTest, ACardCountsItsPlayers) {
    for (const auto& [entrants, words] :
         {std::pair{0, "Players"}, std::pair{1, "Player"}, std::pair{2, "Players"}}) {
        Tournament pot = PotFrom("pot", -10, 100);
        pot.total_no_of_participant = entrants;
        List().PopulateTournamentCards({.ongoing = {pot}});
        EXPECT_EQ(List().Cards().at(0)->node->Find("Players")->Get<ui::Label>()->Text(),
                  fmt::format("<sprite=0> {} <color=#8F9394> {}</color>", entrants, words));
    }
}

TEST_F(LobbyTest, ACardMovesThroughTheSectionsAsItsPotStartsAndEnds) {
    // The pot starts at 2 s and ends at 8 s. The three runs below stop at about 1.2 s, 6.2 s and
    // 12.2 s: before, inside and after that window.
    List().PopulateTournamentCards({.upcoming = {PotFrom("soon", 2, 8)}});
    EXPECT_EQ(SectionOf(0), "Upcoming");
    const Ref<ui::Label> countdown = List().Cards().at(0)->node->Find("TimeLeft")->Get<ui::Label>();
    EXPECT_THAT(countdown->Text(), testing::StartsWith("STARTS IN: "));
    RunFor(1.2f);
    EXPECT_THAT(countdown->Text(), testing::Not(testing::HasSubstr("STARTS IN")));
    EXPECT_EQ(TextAt("Choice/Join/Text"), "UPCOMING");
    EXPECT_FALSE(Usable("Choice/Join"));

    RunFor(5);
    EXPECT_EQ(SectionOf(0), "Ongoing");
    // A section that has lost its last card is hidden.
    EXPECT_FALSE(Visible("Content/Upcoming"));
    EXPECT_EQ(TextAt("Choice/Join/Text"), "JOIN");

    RunFor(6);
    EXPECT_EQ(SectionOf(0), "Completed");
    EXPECT_TRUE(Shows("MATCH OVER"));
    EXPECT_EQ(TextAt("Choice/Join/Text"), "VIEW");
}

TEST_F(LobbyTest, OnlyAWeeklyPotCanBeViewedLongBeforeItStarts) {
    Tournament weekly = PotFrom("weekly", 3600, 7200);
    weekly.tournament_category = "Weekly";
    List().PopulateTournamentCards({.upcoming = {PotFrom("later", 3600, 7200), weekly}});
    // The first card is the chosen one, and an hour before its start the whole choice is hidden,
    // not just disabled.
    EXPECT_FALSE(Visible("TournamentList/Choice"));
    List().Select(1);
    EXPECT_TRUE(Usable("Choice/Join"));
    EXPECT_EQ(TextAt("Choice/Join/Text"), "VIEW");
}

TEST_F(LobbyTest, APassIsBoughtForItsOwnCardWhicheverIsChosen) {
    // Closing the offer without buying must leave the second card's pot unpaid.
    Drive("tap Window/Pay\nwait control Frame/Close\ntap Frame/Close\nwait 1");
    EXPECT_FALSE(List().Cards()[1]->Pot().buyCouponPass);

    Drive(
        "account email asha@example.com\naccount points 100000\ntap Window/Pay\ntap Frame/Buy\n"
        "wait text \"Registered\"");
    // The lobby is opened anew, so the pass has to outlast the cards it was bought on.
    Drive("scene NFT_TournamentScene\nwait 0.5\nwait control Choice/Join");
    EXPECT_FALSE(List().Cards()[0]->Pot().buyCouponPass);
    EXPECT_TRUE(List().Cards()[1]->Pot().buyCouponPass);
}

TEST_F(LobbyTest, OneRequestIsTakenAtEachVisitAndBackLeadsHome) {
    LobbyRequest::Set(keys_Playerprefs::key_CanLoadWinning);
    LobbyRequest::Set(keys_Playerprefs::key_canLoadLeaderboard);
    Drive("scene NFT_TournamentScene\nwait 3");
    // Two requests are waiting and one visit uses up just the winnings; the leaderboard stays set
    // for the next visit.
    EXPECT_FALSE(LobbyRequest::IsSet(keys_Playerprefs::key_CanLoadWinning));
    EXPECT_TRUE(LobbyRequest::IsSet(keys_Playerprefs::key_canLoadLeaderboard));
    Drive("key press Escape\nwait scene MainScene_NFTMode");
}

}  // namespace
}  // namespace game
