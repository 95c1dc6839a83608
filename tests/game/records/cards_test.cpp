/*
 * Checks how a stored card becomes a player that can be fielded: its code gives the id, its grade
 * and level give the skills, and the current pot may restrict or replace them. Several tests edit
 * the in-memory user or config, call Save, and then ask Store(), entering a pot first where the
 * answer depends on one. Store() answers for the pot entered last, so the same query can give
 * another result after a second Enter. In a stadium it reads nonVrdTeam in place of the VRD team.
 */
#include <gmock/gmock.h>

#include "game/batting/outcome/normalization.h"
#include "game/foundation/players/match_player.h"
#include "support/session_test.h"

namespace game {
namespace {

using CardsTest = SessionTest;

// The id is built from the three parts of the code, and the "9" in the JSON is overruled. BA gives
// 1, RK gives 1 and the number follows, so BA-RK-2 becomes 112. A prefix in small letters counts
// as 0, and an empty number adds nothing. Too few or too many parts, or a number that isn't one,
// make the whole id "0".
TEST(CardIds, ComeFromTheCodeWheneverACardIsRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"BA-RK-2", "112"}, {"PBW-LG-17", "4417"}, {"NGBA-EP-5", "135"},
        {"ba-RK-2", "012"}, {"BA-LZ-", "15"},      {"BA-RK", "0"},
        {"BA-RK-2-3", "0"}, {"BA-RK-x", "0"},      {"", "0"}};
    for (const auto& [code, id] : cases) {
        EXPECT_EQ(json::Read<PlayerCard>(fmt::format(R"({{"unique_id":"{}","id":"9"}})", code)).id,
                  id)
            << code;
    }
}

TEST(OwnedCards, SurviveTheTripThroughMemoryAndGainAMissingCategory) {
    SaveCardData saved = OwnedCard("BA-LG-1", 12, "Velkar#2");
    saved.playerType = "legend";
    saved.upgradable_cards = {3, 8};
    saved._id = "free";
    UserPlayerCard card(saved);
    card.playerCard = MasterCard("BA-LG-1", CardLevel::Legendary);

    // The card was built before these two are set, so the trip itself has to end with these
    // values. Comparing the JSON texts covers the other written fields too.
    saved.category = 6;
    saved.cardType = CardType::PlayerCard;
    EXPECT_EQ(json::Write(SaveCardData(card)), json::Write(saved));
}

// A common card climbs from level 1 to 15 in 14 steps: 40/82 gains 3 a level. Under a pot's
// minimum the expected values fit a divisor of 17 less that minimum: 20 + 70 * 7/14 = 55 for level
// 10 over 3, and 50 + 50 * 3/5 = 80 for level 15 over 12. Level 0 is raised to the minimum, but
// level 5 under a minimum of 7 stays and falls below its range: 50 - 20 * 2/10 = 46.
TEST_F(CardsTest, SkillsFollowGradeLevelAndThePotsRestriction) {
    const struct {
        CardLevel grade;
        const char *range, *restriction;
        int level, levelAfter;
        float skill;
    } cases[] = {
        {CardLevel::Common, "40/82", "", 0, 1, 40},
        {CardLevel::Common, "40/82", "", 15, 15, 82},
        {CardLevel::Rare, "20/90", R"("rare":{"min":3})", 10, 10, 55},
        {CardLevel::Rare, "50/70", R"("rare":{"min":7})", 5, 5, 46},
        {CardLevel::Epic, "50/64", R"("epic":{"min":9})", 0, 9, 50},
        {CardLevel::Legendary, "50/100", R"("legend":{"min":12})", 15, 15, 80},
        {CardLevel::Basic, "30/60", "", 4, 4, 30},
        {CardLevel::Common, "nonsense", "", 2, 2, 0},
    };
    for (const auto& each : cases) {
        Enter(fmt::format(R"("potRestriction":{{{}}})", each.restriction));
        UserPlayerCard card(OwnedCard("BA-RK-1", each.level));
        card.playerCard = MasterCard("BA-RK-1", each.grade, each.range);
        Store().Set_CurrentCardLevel(card);
        EXPECT_EQ(card.properties.currentLevel, each.levelAfter) << each.range;
        EXPECT_FLOAT_EQ(card.skillProps.bt_perf_swing, each.skill) << each.range;
    }
}

TEST_F(CardsTest, ThePlayableTeamIsWholeOrEmpty) {
    user.vrd_myTeamData[1].orva_id = "kpnjYM3FBGPE9lde";
    Save();
    const auto team = Store().Get_MyTeam_UPCList();
    ASSERT_EQ(team.size(), 2);
    // The rookie is at level 3: 40 + 2 * 3 = 46.
    EXPECT_FLOAT_EQ(team[0].skillProps.bt_perf_fast, 46);
    EXPECT_EQ(team[1].playerCard->bt_perf_swing, "88/99") << "an auctioned card";
    EXPECT_EQ(team[1].playerCard->bow_tech_fast, "40/82");
    // The auctioned card's values go into the user's copy, so the catalogue card must still read
    // 0/0.
    EXPECT_EQ(Store().PlayerCardWithId("BW-RA-1", true)->bt_perf_swing, "0/0");

    // One card that the catalogue doesn't know empties the whole team, so callers get no side with
    // a gap in it.
    user.vrd_myTeamData.push_back(OwnedCard("BW-RK-99", 1));
    Save();
    EXPECT_TRUE(Store().Get_MyTeam_UPCList().empty());
}

TEST_F(CardsTest, ANormalisedPotLevelsOnlyTheSkillsThatACardHas) {
    const MatchPlayer player{.battingSkill = 37, .bat_Spin = 12, .levelNo = 2};
    EXPECT_EQ(player.Normalize(), player);

    Enter(R"("is_normalize":true,"normalizePlayerCategory":"rare")");
    // The skills left at zero stay zero, which keeps a batsman from turning into a bowler. Level
    // and grade are replaced as well.
    EXPECT_EQ(player.Normalize(),
              (MatchPlayer{.battingSkill = 65, .bat_Spin = 65, .levelNo = 15, .gradeVal = 1}));
    const UserPlayerCard card = Store().Get_MyTeam_UPCList().at(0);
    EXPECT_EQ(card.playerCard->bt_perf_swing, "65/65");
    EXPECT_EQ(card.playerCard->bow_tech_swing, "0/0");
    EXPECT_EQ(card.skillProps.bt_perf_med, 65);
    EXPECT_EQ(card.properties.currentLevel, 15);
    EXPECT_EQ(card.playerType, "rare");
    EXPECT_EQ(Normalization::SetNormalizedValue("12", Normalization::GetPlayerType("LEGEND")),
              "99");
    // A range that starts at 0 counts as a skill the card lacks, whatever its upper end.
    EXPECT_EQ(Normalization::SetNormalizedValue("0/57", CardLevel::Epic), "0/0");
}

TEST_F(CardsTest, OnlyATradeableIdMayCarryACopyNumber) {
    // 1112 is card 111 with copy number 2, and the copy number stays in the id of the card
    // returned.
    EXPECT_EQ(Store().PlayerCardWithFormattedId("1112").value().id, "1112");
    Enter(kStadium);
    EXPECT_FALSE(Store().PlayerCardWithFormattedId("1112"));
    EXPECT_EQ(Store().PlayerCardWithFormattedId("111").value().unique_id, "BA-RK-1");
}

TEST_F(CardsTest, UpgradesCostNothingOutsideTheTable) {
    config.nonVrdplayerCardUpgradeData.EPIC.coinsForNextLevelUpgrade = {100, 200};
    Save();
    // The first price belongs to level 8, so the index is the level less 8. Levels 7 and 10 fall
    // on either side of the two entries and cost nothing.
    for (const auto [level, price] : {std::pair{7, 0}, {8, 100}, {9, 200}, {10, 0}}) {
        EXPECT_EQ(Store().Get_UpgradeRequired_Coins(CardLevel::Epic, level), price) << level;
    }
    EXPECT_EQ(Store().Get_UpgradeRequired_UT(CardLevel::Epic, 8), 0);
    EXPECT_EQ(Store().Get_UpgradeRequired_Coins(CardLevel::Basic, 0), 0);
}

TEST_F(CardsTest, TeamQueriesSkipUnknownCardsAndBearAnEmptyTeam) {
    user.vrd_myTeamData.push_back(OwnedCard("BW-RK-99", 9));
    user.vrd_myTeamData[0].playerDominantHand = "LH";
    user.nonVrdTeam.clear();
    Save();
    // Strength is the sum of level times grade. The unknown card at level 9 adds nothing here, nor
    // to the count for its grade below.
    EXPECT_EQ(Store().GetMyVRD_TeamStrength(), 3 * 1 + 5 * 2);
    EXPECT_THAT(Store().GetMyVRDTeam_CardGrades(), testing::ElementsAre(1, 1, 0, 0));
    EXPECT_TRUE(Store().isLeftHandBatsMan());
    Enter(kStadium);
    // The stadium team is empty, so there is no first card to ask for its hand.
    EXPECT_FALSE(Store().isLeftHandBatsMan());
}

TEST_F(CardsTest, TheTeamBatTakesANormalisedPotsValuesWithoutChangingTheUsers) {
    user.vrd_myTeamBatData.cardProperties.emplace().outValue = -9;
    config.batConfig = {{.categories = "RARE", .outValue = -4, .type = "single"},
                        {.categories = "RARE", .outValue = -2, .type = "dual"}};
    Save();
    Enter(R"("is_normalize":true,"normalizeBatCategory":"RARE","normalizeBatType":"dual")");
    EXPECT_EQ(Store().Get_TeamBat().cardProperties.value().outValue, -2);
    // Get_TeamBat hands out a changed copy. Writing the pot's value into the user's bat would
    // leave it there after the pot.
    EXPECT_EQ(Store().User().vrd_myTeamBatData.cardProperties.value().outValue, -9);
    Enter(kStadium);
    EXPECT_FALSE(Store().Get_TeamBat().cardProperties);

    EXPECT_EQ(Store().Get_BatRarity("Ultra Rare"), BatRarity::UltraRare);
    EXPECT_TRUE(Store().Check_IsThisCryptobat("RARE", "my crypto bat"));
    EXPECT_FALSE(Store().Check_IsThisCryptobat("", "CRYPTO"));
}

}  // namespace
}  // namespace game
