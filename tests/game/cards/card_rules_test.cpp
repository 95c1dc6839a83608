/*
 * Checks the rules behind the card screens without showing any: how a team is laid out, what
 * skills a card has at its level, which words a filter sends, and how times and prices read. The
 * team and skill rules look cards up by code in the session's configuration, so those tests change
 * config and call Save before they ask. The others are given all they need as arguments.
 */
#include <gmock/gmock.h>

#include "game/cards/info/card_skills.h"
#include "game/cards/kit_bags/kitbag_texts.h"
#include "game/cards/records/shot_card_data.h"
#include "game/cards/screen/card_filters.h"
#include "game/cards/screen/panels/panel_no_nft_ui.h"
#include "game/cards/screen/team_layout.h"
#include "support/session_test.h"

namespace game {
namespace {

using Codes = std::vector<std::string>;
using testing::Each;

std::vector<SaveCardData> Saved(const Codes& codes) {
    std::vector<SaveCardData> team;
    for (const std::string& code : codes) team.push_back(OwnedCard(code, 10));
    return team;
}

// Reduces a team to its codes, where an empty string marks a place without a card.
Codes CodesOf(const std::vector<SaveCardData>& team) {
    Codes codes;
    for (const SaveCardData& card : team) codes.push_back(card.cardId);
    return codes;
}

using CardRules = SessionTest;

TEST_F(CardRules, ATeamIsArrangedAsBatsmanThenBowlers) {
    config.vrdPlayerCards.push_back(MasterCard("BA-RK-9", CardLevel::Common));
    // This gives a card with a batsman's code a bowling skill as well, for the case below in which
    // it is placed as a bowler.
    config.vrdPlayerCards.back().bowlingskill = 10;
    Save();
    // Place 0 belongs to the batsman and stays as an empty code when there is none, while up to
    // three bowlers follow it. Of two batsmen the second is kept. In the last case the fourth
    // bowler finds no place, and the batsman stored after him is left out too.
    const std::pair<Codes, Codes> cases[] = {
        {{"BW-RK-1"}, {"", "BW-RK-1"}},
        {{"BW-RK-1", "BA-RK-1"}, {"BA-RK-1", "BW-RK-1"}},
        {{"BA-RK-1", "BA-EP-1"}, {"BA-EP-1"}},
        {{"BA-RK-9"}, {"", "BA-RK-9"}},                               // Both skills make a bowler.
        {{"BA-RK-1", "BW-XX-1", "BW-RA-1"}, {"BA-RK-1", "BW-RA-1"}},  // Only the unknown card goes.
        {{"BW-RK-1", "BW-RA-1", "BW-EP-1", "BW-LG-1", "BA-RK-1"},
         {"", "BW-RK-1", "BW-RA-1", "BW-EP-1"}},
    };
    for (const auto& [stored, arranged] : cases) {
        EXPECT_EQ(CodesOf(TeamLayout::ToSaved(TeamLayout::Arrange_Team(Saved(stored), true))),
                  arranged);
    }
}

TEST_F(CardRules, PlacingAndRemovingKeepTheBatsmansPlace) {
    // Each call starts from a fresh team of one batsman and one bowler, so the cases do not build
    // on each other.
    const auto after = [](const std::optional<UserPlayerCard>& card, int place) {
        auto team = Saved({"BA-RK-1", "BW-RK-1"});
        TeamLayout::Place(team, card, place);
        return CodesOf(team);
    };
    const auto bowler = TeamLayout::Complete(OwnedCard("BW-EP-1", 8), true);
    // Removing the batsman leaves a gap, so that no bowler moves into place 0. Removing a bowler
    // shortens the list, and removing from place 2, past the end, changes nothing.
    EXPECT_EQ(after(std::nullopt, 0), (Codes{"", "BW-RK-1"}));
    EXPECT_EQ(after(std::nullopt, 1), (Codes{"BA-RK-1"}));
    EXPECT_EQ(after(std::nullopt, 2), (Codes{"BA-RK-1", "BW-RK-1"}));
    EXPECT_EQ(after(bowler, 1), (Codes{"BA-RK-1", "BW-EP-1"}));
    // Place 3 lies beyond the end of a team of two, so the bowler is appended at place 2 and no
    // gap arises.
    EXPECT_EQ(after(bowler, 3), (Codes{"BA-RK-1", "BW-RK-1", "BW-EP-1"}));
    // The size runs from 0 to 4 beside the expected places. An empty team gives 1 and not 0,
    // because place 0 is the batsman's, and a full team of four gives -1.
    for (size_t size = 0; const int place : {1, 1, 2, 3, -1})
        EXPECT_EQ(TeamLayout::FreeBowlerPlace(std::vector<SaveCardData>(size++)), place);
}

TEST_F(CardRules, TheNextLevelShowsOnlyWithEnoughCopies) {
    config.vrdPlayerCards = {MasterCard("BW-RK-1", CardLevel::Common, "30/86")};
    Save();
    const auto skills = [](int level, int copies) {
        SaveCardData saved = OwnedCard("BW-RK-1", level);
        // The pair is the copies held and the copies needed, so 4 are enough here and 3 are not.
        saved.upgradable_cards = {copies, 4};
        return CardSkills::OfOwned(*TeamLayout::Complete(saved, true));
    };
    EXPECT_THAT(skills(1, 4).current, Each(30));
    EXPECT_THAT(skills(1, 4).max, Each(86));
    // The range 30 to 86 is spread over the 14 steps from level 1 to level 15. A step is 56 / 14 =
    // 4, so level 2 has 34 and the step from level 14 arrives at 86.
    EXPECT_THAT(skills(1, 4).next, Each(34));
    EXPECT_THAT(skills(14, 4).next, Each(86));
    EXPECT_THAT(skills(1, 3).next, Each(0));
    // Level 15 is the last, so there is no next level however many copies are held.
    EXPECT_THAT(skills(15, 99).next, Each(0));
    // A locked card shows the start of its range, rounded: 42.5 becomes 43.
    EXPECT_THAT(CardSkills::OfLocked(MasterCard("BA-EP-1", CardLevel::Epic, "42.5/90")).current,
                Each(43));
}

TEST(CardFilters, OptionsBecomeTheServersWords) {
    EXPECT_EQ(card_filters::Players(false, 3).categoryName, "LEGEND");
    for (const int none : {-1, 4, 5}) EXPECT_EQ(card_filters::Shots(none).categoryName, "");
    EXPECT_EQ(card_filters::Bats(0, 4).categoryName, "STANDARD");
    EXPECT_EQ(card_filters::Bats(0, 4).batType, "Single");
    // Choices past the end of both lists give empty words, not a failure.
    EXPECT_EQ(card_filters::Bats(5, 8).categoryName + card_filters::Bats(5, 8).batType, "");
    EXPECT_EQ(
        Panel_NoNFTUi::TextFor(
            {.selectedType = FillterType::Bat, .selected_RarityIndex = 1, .selected_BatType = 1}),
        "Dual SuperRare Bat NOT AVAILABLE \nVISIT THE MARKETPLACE TO BUY NOW.");
}

TEST(ShotCards, TheFirstGradeInTheCategoryCounts) {
    // The position in the text does not decide: "rare ROOKIE" has grade 0 although "rare" comes
    // first. An empty category has grade 0 as well.
    for (const auto& [category, grade] :
         {std::pair{"Super Rare", 1}, {"Legendary", 3}, {"rare ROOKIE", 0}, {"", 0}}) {
        ShotCardData card;
        card.cardProperties.category = category;
        EXPECT_EQ(card.Get_Catagory(), grade) << category;
    }
}

TEST(KitbagTexts, TimesAndPrices) {
    using namespace kitbag_texts;
    // Parts that are zero are left out: 3605 seconds are one hour and five seconds, so no minutes
    // appear, and 5400 seconds end after "30m".
    for (const auto& [seconds, words] :
         {std::pair{0, ""}, {45, "45s"}, {125, "2m:5s"}, {3605, "1h5s"}, {5400, "1h:30m"}})
        EXPECT_EQ(SecondsToTime(seconds), words);
    // The countdown pads every part to two digits and leaves out larger units until they are
    // needed: 309 seconds are 5 minutes and 9 seconds, "05:09".
    for (const auto& [seconds, words] : {std::pair{9, "09"}, {309, "05:09"}, {3600, "01:00:00"}})
        EXPECT_EQ(Countdown(TimeSpan::FromSeconds(seconds)), words);
    EXPECT_EQ(LockedTime(TimeSpan::FromSeconds(5400)), "1.5h");
    // The price lies one above the whole part of the calculated amount: 50 seconds work out at 5
    // and cost 6, and a single second works out at 0.1 and still costs 1.
    EXPECT_EQ(UnlockNowPrice(TimeSpan::FromSeconds(50), 100, 10), 6);
    EXPECT_EQ(UnlockNowPrice(TimeSpan::FromSeconds(1), 100, 10), 1);
    EXPECT_EQ(Price({.unlockNowType = "vekCoins", .unlockNowAmount = 30}), "<sprite=2>30");
    EXPECT_EQ(Price({.unlockNowAmount = 30}), "<sprite=3>30");
}

}  // namespace
}  // namespace game
