/*
 * Checks the rules for a playing side and for an edited player by comparing what SquadRules
 * returns with the exact refusal text, where std::nullopt means that nothing is refused. The two
 * tests of whole sides start from squads made by Eleven that pass, then change a few players, so
 * that a refusal can come only from the change. The edit test needs no squad and passes plain
 * strings. Since whole messages are compared, a changed word or punctuation mark in one of them
 * fails here.
 */
#include <gtest/gtest.h>

#include "game/legacy/squad/squad_rules.h"

namespace game {
namespace {

/// An eleven of one team that keeps every rule: a captain, a keeper, six batsmen and five bowlers.
std::vector<MatchPlayer> Eleven(const std::string& teamId, const std::string& face = "IND_1") {
    std::vector<MatchPlayer> squad;
    // Thirteen players are made, so indexes 11 and 12 are reserves outside the playing eleven. An
    // index is the batting order less one: the captain is at 2, the keeper at 5 and the bowlers at
    // 6 to 10.
    for (int order = 1; order <= 13; ++order) {
        const bool bowler = order >= 7 && order <= 11;
        squad.push_back({.id = order,
                         .battingOrder = order,
                         .isCaptain = order == 3,
                         .isWicketKeeper = order == 6,
                         .battingSkill = bowler ? 30.0f : 70.0f,
                         .bowlingSkill = bowler ? 70.0f : 20.0f,
                         .faceId = face,
                         .teamId = teamId});
    }
    return squad;
}

TEST(SquadRules, EachSideIsCheckedInOrderAndTheFirstBrokenRuleNamesTheTeam) {
    using Squad = std::vector<MatchPlayer>;
    // Each row changes two fresh squads and gives the message expected for them. In the row with
    // four bowlers, a skill of 49.9 is too little to count, which leaves indexes 6 to 9.
    const struct {
        const char* what;
        std::function<void(Squad&, Squad&)> change;
        std::string message;
    } cases[] = {
        {"no captain", [](Squad& mine, Squad&) { mine[2].isCaptain = false; },
         "No Captain in IND Playing XI! Click & Customize any player as Captain."},
        {"two captains", [](Squad& mine, Squad&) { mine[0].isCaptain = true; },
         "More than 1 Captain in IND Playing XI is not allowed! Click & Customize Player to "
         "remove Captaincy."},
        {"a captain among the reserves only counts for nothing",
         [](Squad& mine, Squad&) {
             // The captaincy moves from order 3 to order 13: the squad still has one captain, but
             // the first eleven have none.
             mine[2].isCaptain = false;
             mine[12].isCaptain = true;
         },
         "No Captain in IND Playing XI! Click & Customize any player as Captain."},
        {"no keeper", [](Squad&, Squad& theirs) { theirs[5].isWicketKeeper = false; },
         "No Wicket Keeper in AUS Playing XI!. Click & Swap Players to Change the squad."},
        {"two keepers", [](Squad&, Squad& theirs) { theirs[0].isWicketKeeper = true; },
         "More than 1 Wicket Keeper in AUS Playing XI!. Click & Swap Players to Change the "
         "squad."},
        {"four bowlers", [](Squad& mine, Squad&) { mine[10].bowlingSkill = 49.9f; },
         "Minimum 5 Bowlers are required in IND Playing XI!. Click & Swap Players to Change the "
         "squad."},
        {"the user's side is checked first",
         [](Squad& mine, Squad& theirs) {
             // Both sides break a rule here. If each rule were tried on both sides in turn, the
             // missing AUS captain could be named before the missing IND keeper.
             mine[5].isWicketKeeper = false;
             theirs[2].isCaptain = false;
         },
         "No Wicket Keeper in IND Playing XI!. Click & Swap Players to Change the squad."},
        {"all bowlers and few batsmen",
         [](Squad& mine, Squad&) {
             // Ten players have a bowling skill of 60, so the minimum of five bowlers is met and
             // the batting skill of 40 is what gets refused.
             for (int i = 0; i < 11; ++i) {
                 mine[i].battingSkill = 40;
                 mine[i].bowlingSkill = 60;
             }
             mine[5].bowlingSkill = 40;
         },
         "Less Batsman in IND Playing XI!. Click & Swap Players to Change the squad."},
    };
    for (const auto& [what, change, message] : cases) {
        SCOPED_TRACE(what);
        Squad mine = Eleven("IND"), theirs = Eleven("AUS");
        // The unchanged squads have to pass first, or a mistake in Eleven could be taken for the
        // effect of the change.
        EXPECT_EQ(SquadRules::Check(mine, theirs, 1), std::nullopt);
        change(mine, theirs);
        EXPECT_EQ(SquadRules::Check(mine, theirs, 1).value_or("valid"), message);
    }
}

TEST(SquadRules, ForeignPlayersCountOnlyInTheLeaguesThatLimitThem) {
    std::vector<MatchPlayer> mine = Eleven("MPL1"), theirs = Eleven("MPL2");
    // Five of the eleven become foreign, one over the limit of four.
    for (int i = 0; i < 5; ++i) mine[i].faceId = "AUS_2";
    EXPECT_EQ(SquadRules::Check(mine, theirs, 3).value_or("valid"),
              "More than 4 Foreign Players in MPL1 Playing XI. Click & Swap Players to Change the "
              "squad.");
    EXPECT_EQ(SquadRules::Check(mine, theirs, 1), std::nullopt) << "a quick match has no limit";
    // IND_2 counts as a home face just as IND_1 does, so four foreign players remain.
    mine[0].faceId = "IND_2";
    EXPECT_EQ(SquadRules::Check(mine, theirs, 19), std::nullopt) << "four are allowed";

    // In the league of team type 3 the home players are the other country's.
    std::vector<MatchPlayer> home = Eleven("CSL1", "PAK_1"), away = Eleven("CSL2", "PAK_3");
    EXPECT_EQ(SquadRules::Check(home, away, 4), std::nullopt);
    // The face that was at home in the leagues above is foreign in this one.
    for (int i = 0; i < 5; ++i) home[i].faceId = "IND_1";
    EXPECT_EQ(SquadRules::Check(home, away, 4).value_or("valid"),
              "More than 4 Foreign Players in CSL1 Playing XI. Click & Swap Players to Change the "
              "squad.");
}

TEST(SquadRules, AnEditNeedsANameAShirtNameAndAWholeShirtNumber) {
    const struct {
        const char *name, *shirtName, *shirtNumber, *teamType;
        std::optional<std::string> refused;
    } cases[] = {
        {"Rohan Kellby", "KELLBY", "7", "ODI", std::nullopt},
        {"Raj", "RAJ", "7", "ODI", "Player Name should be minimum 5 Characters!"},
        {"Rohan Kellby", "KE", "7", "ODI", "Player Shirt Name should be minimum 3 Characters!"},
        {"Rohan Kellby", "KELLBY", "", "ODI", "Player Shirt Number is empty!"},
        // What an earlier screen left in the field is refused, not read as a number.
        {"Rohan Kellby", "KELLBY", "-", "MPL", "Player Shirt Number is empty!"},
        {"Rohan Kellby", "KELLBY", "7a", "ODI", "Player Shirt Number is empty!"},
        // A test side's shirts show "-" and are left as they are.
        {"Rohan Kellby", "-", "-", "TEST", std::nullopt},
        {"Raj", "-", "-", "TEST", "Player Name should be minimum 5 Characters!"},
    };
    // A row breaks at most one rule, so the table does not fix which refusal wins when several
    // apply.
    for (const auto& [name, shirtName, shirtNumber, teamType, refused] : cases) {
        SCOPED_TRACE(fmt::format("{} / {} / {} / {}", name, shirtName, shirtNumber, teamType));
        EXPECT_EQ(SquadRules::CheckEdit(name, shirtName, shirtNumber, teamType), refused);
    }
    // A leading zero is accepted and dropped.
    EXPECT_EQ(SquadRules::ShirtNumber("07"), 7);
    EXPECT_EQ(SquadRules::ShirtNumber("-"), std::nullopt);
}

}  // namespace
}  // namespace game
