/*
 * Plays through the card screen as a user would: a test sets the server's reply, opens a tab or
 * presses a button, lets the reply arrive, and then reads the visible nodes, the requests made and
 * the stored user. The reply has to be set before the action that fetches it. The last tests work
 * on single widgets, a card, a picture and a row of skill marks, and call them directly.
 */
#include <gmock/gmock.h>

#include "card_panels_test.h"
#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/screen/team_layout.h"
#include "game/cards/widgets/card_picture.h"
#include "game/cards/widgets/player_card_ui_controller.h"
#include "game/cards/widgets/player_skill_compare_ui_handler.h"

namespace game {
namespace {

using testing::HasSubstr;

// Completes an owned card with the fields a server reply would carry. The role follows the code's
// prefix, and the default of no copies out of 2 means that no upgrade is due.
SaveCardData Owned(const std::string& code, int level, UpgradableCards copies = {0, 2}) {
    SaveCardData card = OwnedCard(code, level);
    card._id = card.orva_id;
    card.cardType = CardType::PlayerCard;
    card.playerRole = code.starts_with("BA") ? "batsman" : "bowler";
    card.upgradable_cards = copies;
    return card;
}

FilterPlayerNFT Page(std::vector<SaveCardData> cards, int number = 1, int last = 1) {
    // The members of a braced list are evaluated from left to right, so the size is read before
    // the cards are moved away. The total is that of this page alone.
    return {{.current_page = number, .last_page = last, .total = static_cast<int>(cards.size())},
            std::move(cards)};
}

class CardScreen : public CardPanelsTest {
protected:
    CardScreen() {
        // Both economies get the same full team: the batsman in place 0 and three bowlers after
        // him. It has to be set before Show, which passes the user to the store.
        user.vrd_myTeamData = user.nonVrdTeam = {Owned("BA-LG-1", 12), Owned("BW-EP-1", 8),
                                                 Owned("BW-RK-1", 2), Owned("BW-RA-1", 6)};
        user.vrd_myTeamBatData.orva_id = "bat";
        Show("CardScreen");
        NodeAt("CardScreen/Screen")->SetActive(true);
    }

    static CardScreen_UIController& Front() { return *CardScreen_UIController::instance; }
    static std::vector<Ref<PlayerCard_UiController>> Listed() {
        return NodeAt("PlayerGrid")->GetAllInChildren<PlayerCard_UiController>();
    }
    static bool Usable(std::string_view path) {
        return NodeAt(path)->Get<ui::Button>()->IsUsable();
    }
};

TEST_F(CardScreen, AFailedFetchKeepsAndShowsTheStoredTeamAndBat) {
    // No answer has been set, so this fetch meets the refusal that Show left in place.
    Front().OnClick_Team_VRD();
    Settle();
    EXPECT_THAT(Requested(), HasSubstr("myteam"));
    EXPECT_EQ(Store().User().vrd_myTeamData.size(), 4u);
    EXPECT_EQ(Store().User().vrd_myTeamBatData.orva_id, "bat");
    EXPECT_TRUE(Showing("Bat/Seat/Card"));
    EXPECT_EQ(TextOf("Figures/Value") + TextOf("Figures/Max"), "63.0/180");
    EXPECT_TRUE(Usable("Team/Play"));
    // The loading circle must go away after a failure too, or the screen would stay blocked.
    EXPECT_FALSE(Showing("Stumps") || Showing("Backend/Circle"));
}

TEST_F(CardScreen, ATeamNeedsABatsmanAndABowlerToPlay) {
    // The reply replaces the stored team with one bowler and brings no bat, so the seats of the
    // batsman and of the bat both offer to add something.
    Answer(MyTeam{{Owned("BW-EP-1", 8)}});
    Front().OnClick_Team_VRD();
    Settle();
    EXPECT_TRUE(Showing("Batsman/Seat/Add"));
    EXPECT_TRUE(Showing("Bat/Seat/Add"));
    EXPECT_FALSE(Usable("Team/Play"));

    // The opposite case, in the other economy: a batsman without any bowler may not play either.
    Answer(MyTeam_NVRD{{Owned("BA-RK-1", 1)}});
    Front().OnClick_Team_NVRD();
    Settle();
    EXPECT_TRUE(Showing("Batsman/Seat/Card"));
    EXPECT_FALSE(Usable("Team/Play"));
}

TEST_F(CardScreen, ABowlerForAFullTeamWaitsForThePlaceToBeChosen) {
    Answer(Page({Owned("BW-LG-1", 10)}));
    Front().OnclickTab_Bowler();
    Settle();
    // The list has loaded by now, so this refusal is the reply to the swap itself.
    Refuse("The team is locked.");
    Listed().at(0)->OnClick_Swap();
    Settle();
    EXPECT_TRUE(Showing("SwapBar"));
    // A bowler may replace just a bowler, so the batsman's card cannot be pressed while the place
    // is being chosen.
    EXPECT_FALSE(Usable("Batsman/Seat/Card"));

    // The second bowler's seat is place 2 of the team, which holds BW-RK-1. That is the first of
    // the two cards in the request, and the new one comes second.
    Press("Bowler2/Seat/Card");
    Settle();
    EXPECT_THAT(Requested(), HasSubstr("swapPlayer/owned-BW-RK-1/owned-BW-LG-1"));
    EXPECT_FALSE(Showing("SwapBar"));
    EXPECT_EQ(TextOf("Popup/Content"), "The team is locked.");
    // The server refused, so the stored team keeps its old card.
    EXPECT_EQ(Store().User().nonVrdTeam.at(2).cardId, "BW-RK-1");
}

TEST_F(CardScreen, TheFreeListIsSortedByLevelAndEndsWithWhatIsMissing) {
    // BA-XX-1 is not in the configuration, so it is dropped despite having the highest level. Of
    // the batsmen the configuration does have, RA and LG are not owned and follow as locked cards.
    Answer(Page({Owned("BA-RK-1", 3), Owned("BA-XX-1", 9), Owned("BA-EP-1", 8)}));
    Front().OnclickTab_Batsman();
    Settle();
    std::vector<std::string> codes;
    for (const auto& card : Listed())
        codes.push_back(card->Get_Card().playerCard->unique_id +
                        (card->node->Find("Face/Locked")->ActiveSelf() ? " locked" : ""));
    EXPECT_THAT(codes,
                testing::ElementsAre("BA-EP-1", "BA-RK-1", "BA-RA-1 locked", "BA-LG-1 locked"));
    // The count covers the owned cards, without the two locked ones.
    EXPECT_EQ(TextOf("Pages/Count"), "2");
    EXPECT_FALSE(Showing("Bats/Closed"));

    Answer(Page({}));
    // The filter leaves one grade and the server sends no cards for it, so that grade's locked
    // card is all that is listed.
    Front().OnClickFillter_Batsman(1);
    Settle();
    EXPECT_EQ(Listed().size(), 1u);
    Front().OnClickFillter_Batsman(1);  // Again: every grade.
    Settle();
    EXPECT_EQ(Listed().size(), 4u);
}

TEST_F(CardScreen, TheTradeableListPagesAndSaysWhenItIsEmpty) {
    // These are 30 copies of one card on page 1 of 2, so there is a next page but no previous one.
    FilterPlayerNFT page = Page(std::vector(30, Owned("BA-RK-1", 1)), 1, 2);
    // The address of the next page comes from the reply, and the test checks below that the button
    // really requests it.
    page.next_page_url = server.Url() + "second";
    Answer(page);
    Front().OnClick_TradableCards();
    Settle();
    EXPECT_EQ(Listed().size(), 30u);
    EXPECT_FALSE(Usable("Pages/Previous"));

    Answer(Page({Owned("BA-RA-1", 5)}, 2, 2));
    Press("Pages/Next");
    Settle();
    EXPECT_THAT(Requested(), HasSubstr("/second"));
    EXPECT_EQ(Listed().size(), 1u);
    EXPECT_TRUE(Usable("Pages/Previous") && !Usable("Pages/Next"));

    // In the tradeable list a refused fetch looks like an empty one: the message names the chosen
    // grade and role, and the page buttons disappear.
    Refuse("");
    Front().OnClickFillter_Bowler(1);
    Settle();
    EXPECT_THAT(TextOf("NoCards/Message"), HasSubstr("RARE Bowler NOT AVAILABLE"));
    EXPECT_FALSE(Showing("Lists/Pages"));
}

TEST_F(CardScreen, OnlyACardThatCanGoUpOffersAnUpgrade) {
    const auto widget = Instantiate(LoadPrefab("Cards/PlayerCard"), NodeAt("Canvas"))
                            ->Get<PlayerCard_UiController>();
    // Sets the same widget up again for each case, so it also shows that the upgrade button is
    // hidden again after a card that offered one.
    const auto offers = [&](int level, UpgradableCards copies, bool rented = false) {
        UserPlayerCard card = *TeamLayout::Complete(Owned("BA-RK-1", level, copies), false);
        card.isRental = rented;
        widget->SetUpCard(card);
        return widget->node->Find("Buttons/Upgrade")->ActiveSelf();
    };
    EXPECT_TRUE(offers(7, {3, 3}));
    EXPECT_FALSE(offers(7, {2, 3}));
    EXPECT_FALSE(offers(7, {3, 3}, true));
    // Nine copies are more than the 3 needed, but level 15 is the last. The widget keeps this
    // card, so the text below is the one for the highest level.
    EXPECT_FALSE(offers(15, {9, 3}));
    EXPECT_EQ(TextOf("PlayerCard(Clone)/Copies/Text"), "MAX");
}

TEST_F(CardScreen, APictureThatComesLateDoesNotLandOnAnotherCard) {
    const auto picture = NodeAt("Batsman/Seat/Card/Face")->Get<CardPicture>();
    const auto shown = picture->node->Find("Portrait")->Get<ui::Image>();
    // Two pictures are requested for the same card before either has arrived, which makes the
    // second the one that is wanted.
    const auto early = picture->Await("first"), late = picture->Await("second");
    // The replies come in the wrong order. The outdated one arrives last and must not replace the
    // picture already shown.
    late(Asset<Sprite>::Find("UI/Emblem"), "second");
    early(Asset<Sprite>::Find("UI/Logo"), "first");
    EXPECT_EQ(shown->GetSprite().Name(), "Emblem");
}

TEST_F(CardScreen, SkillMarksGrowAwayFromTheMiddle) {
    const Ref<Node> marks = Instantiate(LoadPrefab("Cards/SkillMarks"), NodeAt("Canvas"));
    // Values up to 1 are read as fractions and larger ones as percentages. So 1.0 is the top, with
    // three marks up, while 1.5 is close to the bottom, with three down. Around the middle 0.5
    // gives one mark up and 49.9 one down.
    for (const auto& [value, expected] : {std::pair{0.5f, "1 Up"},
                                          {1.0f, "3 Up"},
                                          {1.5f, "3 Down"},
                                          {49.9f, "1 Down"},
                                          {74.9f, "2 Up"}}) {
        marks->Get<PlayerSkillCompare_UIHandler>()->SetEffectiveIndicator(value);
        const auto shown = marks->GetAllInChildren<ui::Image>();
        EXPECT_EQ(fmt::format("{} {}", shown.size(), shown.at(0)->GetSprite().Name()), expected);
    }
}

}  // namespace
}  // namespace game
