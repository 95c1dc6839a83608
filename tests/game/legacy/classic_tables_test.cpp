// The tables of the single-player modes of old, which their screens take as they stand.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"

namespace game {
namespace {

using G = GameData;

// The expected values are written out rather than derived, so a price or level changed in GameData
// has to be changed here too. The prices are compared as one list, which pins each to its
// position: 350000 belongs at index 2, and swapping it with a neighbour fails although the count
// stays the same.
TEST(ClassicTablesTest, PricesAndLevelsOfTheCupsAndModes) {
    ASSERT_EQ(G::FORMATS_UNLOCK_COST.size(), 23u);
    const std::vector<int> prices(G::FORMATS_UNLOCK_COST.begin(), G::FORMATS_UNLOCK_COST.end());
    EXPECT_EQ(prices,
              (std::vector<int>{0,      0,      350000, 300000, 200000, 300000, 400000, 700000,
                                500000, 250000, 0,      100000, 0,      0,      0,      0,
                                0,      100000, 0,      300000, 0,      0,      0}));
    EXPECT_EQ(G::STADIUM_UNLOCK_COST, 50000);
    const std::pair<int, int> levels[] = {
        {G::FIVE_OVERS_UNLOCK_LEVEL, 2},    {G::TWO_OVERS_UNLOCK_LEVEL, 4},
        {G::GWK_UNLOCK_LEVEL, 6},           {G::KNOCKOUT_CUP_UNLOCK_LEVEL, 9},
        {G::WORLD_CUP_20_UNLOCK_LEVEL, 12}, {G::MYCAREER_UNLOCK_LEVEL, 0},
        {G::AUCTION_UNLOCK_LEVEL, 5},       {G::NEW_WORLDCUP_50_UNLOCK_LEVEL, 6}};
    for (const auto& [level, expected] : levels) EXPECT_EQ(level, expected);
}

TEST(ClassicTablesTest, EachModeOffersItsChoicesFeesAndRewards) {
    using V = std::vector<int>;
    // Copies a table of any length into a vector<int>, so that seven times and a single reward can
    // sit in the same array of pairs. The order survives the copy and is checked: ODI_TIME starts
    // 1, 3, 5 and ends 2, 4, so it must not be sorted.
    const auto list = [](const auto& array) { return V(array.begin(), array.end()); };
    const std::pair<V, V> lists[] = {
        {list(G::ODI_TIME), {1, 3, 5, 6, 7, 2, 4}},
        {list(G::TEST_OVERS), {15, 30, 60, 90}},
        {list(G::TEST_SERIES), {1, 3, 5}},
        {list(G::TEST_DIFFICULTIES), {2, 3}},
        {list(G::TEST_TIME), {1, 2}},
        {list(G::IPL_TIME), {2, 3, 4}},
        {list(G::IPL_REWARD_COINS), {10000, 15000, 25000}},
        {list(G::LEAGUE_OVERS), {5, 10, 20}},
        {list(G::WORLD_CUP_50_TIME), {1, 2, 3, 4}},
        {list(G::WORLD_CUP_20_REWARD_COINS), {30000}},
        {list(G::CHAMPIONS_TROPHY_OVERS), {10, 20, 50}},
        {list(G::ASIA_CUP_REWARD_COINS), {7500, 10000, 15000, 25000}},
        {list(G::KNOCKOUT_CUP_OVERS), {2, 5, 10, 15, 20, 50}},
        {list(G::SUPER_OVER_DIFFICULTIES), {3}},
        {list(G::WORLD_TOUR_TEST_OVERS), {15, 30, 90}},
        {list(G::WORLD_TOUR_T20_SERIES), {1, 2}},
        {list(G::GWK_TIME), {1, 2, 3, 4}},
        {list(G::ODI_SERIES_MATCHES), {3, 5}},
        {list(G::ODI_SERIES_REWARD_COINS), {30000, 50000}},
        {list(G::NEWWORLDCUP50_DIFFICULTIES), {1, 2, 3}},
        {list(G::ODI_PITCH_TYPES), {1, 2, 3}},
        {list(G::TEST_PITCH_TYPES), {2, 3}},
        {list(G::MYCAREER_TIME), {1, 2}},
    };
    // The streamed index names the failing row, counted from 0: 6 is IPL_REWARD_COINS. A row
    // inserted higher up shifts the numbers after it.
    for (size_t i = 0; i < std::size(lists); ++i) EXPECT_EQ(lists[i].first, lists[i].second) << i;
    const std::pair<int, int> fees[] = {{G::ODI_MATCH_FEES, 100},
                                        {G::TEST_MATCH_FEES, 500},
                                        {G::IPL_MATCH_FEES, 250},
                                        {G::IPL_TOURNAMENT_FEES, 2000},
                                        {G::WORLD_CUP_50_MATCH_FEES, 1000},
                                        {G::WORLD_CUP_50_TOURNAMENT_FEES, 5000},
                                        {G::WORLD_CUP_20_MATCH_FEES, 500},
                                        {G::WORLD_TOUR_TOURNAMENT_FEES, 10000},
                                        {G::WORLD_TOUR_TEST_MATCH_FEES, 5000},
                                        {G::WORLD_TOUR_T20_MATCH_FEES, 2500},
                                        {G::AUCTION_REWARD_TOKENS, 50},
                                        {G::NEWWORLDCUP50_TOURNAMENT_FEES, 10},
                                        {G::NEWWORLDCUP50_REWARD_TOKENS, 50},
                                        {G::CHALLENGE_COINS_REWARD, 10},
                                        {G::AUTOSCORE_PER_BALL_COINS, 20},
                                        {G::MATCH_REWARD_FOR_SIXER, 3}};
    for (size_t i = 0; i < std::size(fees); ++i) EXPECT_EQ(fees[i].first, fees[i].second) << i;
    EXPECT_EQ(G::DressingRoomTeamTypes,
              (G::Names{"ODI", "HPL", "MPL", "CSL", "ICL", "GWK", "SBL"}));
    EXPECT_EQ(G::GWKMatchTeamTypes, G::Names{"GWK"});
    EXPECT_EQ(G::WORLD_CUP_20MatchTeamTypes, G::Names{"ODI"});
    // The std::string turns + into concatenation. The expected path has one slash between folder
    // and name, so one of the two constants has to carry it and the other must not.
    EXPECT_EQ(std::string(G::DIR_TROPHIES) + G::CUP_TEAMA, "trophies/knockout_cup");
}

// Stages are numbered from 1. Numbers 1 to 22 run through the basic cycle; from 23 on the
// repeating cycle of 8 goes round, and the expected stages fit an entry picked by (number - 22)
// mod 8: 23 gives 1, the first entry, 29 gives 7, the seventh, and 30 gives 0.
TEST(ClassicTablesTest, ACareerRunsThroughItsStagesAndThenRepeatsTheLastOnes) {
    // Both lengths are asserted first, because the stage numbers tested below follow from them: 22
    // as the last of the basic cycle, 23 as the first of the repeating one, 30 as its end.
    ASSERT_EQ(G::MYCAREER_STAGE_BASIC_CYCLE.size(), 22u);
    ASSERT_EQ(G::MYCAREER_STAGE_REPEATING_CYCLE.size(), 8u);
    EXPECT_EQ(G::CareerStage(1), "STREET_P");
    EXPECT_EQ(G::CareerStage(12), "NATIONAL_TC");
    EXPECT_EQ(G::CareerStage(22), "WC_TC");
    EXPECT_EQ(G::CareerStage(23), G::MYCAREER_STAGE_REPEATING_CYCLE.front());
    EXPECT_EQ(G::CareerStage(29), "T20S_TC");
    // Position 0 of the repeating cycle is its last entry.
    EXPECT_EQ(G::CareerStage(30), "WC_TC");
    // 31 - 22 is 9, one full round of 8 and 1 over, which is the entry of stage 23.
    EXPECT_EQ(G::CareerStage(31), G::CareerStage(23));

    // Nine tables of one type, reached by pointer so that none is copied. They are held to the
    // same 25 entries, so a new stage has to be added to all of them and to the difficulties,
    // whose values are numbers and which are therefore checked apart.
    for (const auto* table :
         {&G::MY_CAREER_STAGES, &G::MY_CAREER_STAGE_TEAMTYPES, &G::MY_CAREER_STAGE_OVERS,
          &G::MY_CAREER_STAGE_MATCHTYPES, &G::MY_CAREER_STAGE_OBJECTIVES,
          &G::MY_CAREER_STAGE_OBJECTIVES_NEW, &G::MY_CAREER_STAGE_FEEDBACK_CHARS,
          &G::MY_CAREER_STAGE_FAMILY_CHARS, &G::MYCAREER_STAGE_BASIC_CYCLE_FORUI}) {
        EXPECT_EQ(table->size(), 25u);
    }
    EXPECT_EQ(G::MY_CAREER_STAGE_DIFFICULTIES.size(), 25u);
    // Checked one way only: a stage in a cycle needs a title, but a title needs no place in the
    // basic cycle, whose 22 entries can't cover 25 stages.
    for (const auto* cycle : {&G::MYCAREER_STAGE_BASIC_CYCLE, &G::MYCAREER_STAGE_REPEATING_CYCLE}) {
        for (const std::string& stage : *cycle)
            EXPECT_TRUE(G::MY_CAREER_STAGES.contains(stage)) << stage;
    }
    EXPECT_EQ(G::MY_CAREER_STAGES.at("DISRICT_TC"), "District Tournament Captain");
    EXPECT_EQ(G::MY_CAREER_STAGE_MATCHTYPES.at("WC_TC"),
              "WC_L1;WC_L2;WC_L3;WC_L3;WC_L4;WC_L5;WC_L6;WC_QF;WC_SF;WC_F;");
    EXPECT_EQ(G::MY_CAREER_STAGE_OBJECTIVES.at("STREET_P"), "350;20;25;2;");
    EXPECT_EQ(G::MY_CAREER_STAGE_OBJECTIVES_NEW.at("STREET_P"), "100;10;10;2;");
    EXPECT_EQ(G::MYCAREER_STAGE_BASIC_CYCLE_FORUI.at("U19_P"), "U19 Debut");
    EXPECT_EQ(G::MY_CAREER_STAGE_DIFFICULTIES.at("STREET_P"), 2);
    EXPECT_EQ(G::MY_CAREER_STAGE_DIFFICULTIES.at("WC_TC"), 3);

    // A league's stages: as a player beside a state side, as a captain beside the national one,
    // over six or seven league matches and then the play-offs.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> leagues[] = {
        {"MPL_P", "Metro Premier League Player", "MPL;STATE;", "Metro Debut",
         "MPL_L1;MPL_L2;MPL_L3;MPL_L4;MPL_L5;MPL_L6;MPL_L7;MPL_EL;MPL_Q2;MPL_F;"},
        {"CSL_TC", "Coastal Super League Captain", "CSL;ODI", "Coastal Captain",
         "CSL_L1;CSL_L2;CSL_L3;CSL_L4;CSL_L5;CSL_L6;CSL_L7;SL_EL;SL_Q2;SL_F;"},
        {"ICL_P", "Island Cricket League Player", "ICL;STATE;", "Island Debut",
         "ICL_L1;ICL_L2;ICL_L3;ICL_L4;ICL_L5;ICL_L6;SL_EL;SL_Q2;SL_F;"}};
    for (const auto& [stage, title, teams, shortTitle, matches] : leagues) {
        EXPECT_EQ(G::MY_CAREER_STAGES.at(stage), title);
        // The whole string counts, the closing semicolon included: the text for MPL_P ends with
        // one and that for CSL_TC does not.
        EXPECT_EQ(G::MY_CAREER_STAGE_TEAMTYPES.at(stage), teams);
        EXPECT_EQ(G::MYCAREER_STAGE_BASIC_CYCLE_FORUI.at(stage), shortTitle);
        // MPL_P has play-off codes of its own, MPL_EL to MPL_F, while CSL_TC and ICL_P share
        // SL_EL, SL_Q2 and SL_F.
        EXPECT_EQ(G::MY_CAREER_STAGE_MATCHTYPES.at(stage), matches);
        EXPECT_EQ(G::MY_CAREER_STAGE_OVERS.at(stage), "20;");
        EXPECT_EQ(G::MY_CAREER_STAGE_DIFFICULTIES.at(stage), 2);
        EXPECT_EQ(G::MY_CAREER_STAGE_FEEDBACK_CHARS.at(stage), "OWNER;");
    }
    EXPECT_EQ(G::MY_CAREER_STAGE_OBJECTIVES.at("ICL_TC"), "700;55;60;5;");
    EXPECT_EQ(G::MY_CAREER_STAGE_OBJECTIVES_NEW.at("MPL_P"), "200;20;20;4;");
}

// Gathers the match types that the stages list into a set, so that one shared by several stages,
// such as SL_EL, is looked up once, and then asks for a name for each. A stage with a new type
// fails here until the type is named, and the count of 108 has to follow.
TEST(ClassicTablesTest, EveryMatchTypeOfACareerHasAName) {
    EXPECT_EQ(G::MYCAREER_MATCHTYPES_NAMES.size(), 108u);
    std::set<std::string> used;
    for (const auto& [stage, types] : G::MY_CAREER_STAGE_MATCHTYPES) {
        for (const std::string& type : text::Split(types, ";")) {
            // A list that ends with a semicolon can leave an empty piece when split; unfiltered,
            // it would be looked up as a match type of its own.
            if (!type.empty()) used.insert(type);
        }
    }
    for (const char* unused : {"WC_L7", "WT20_L7", "U19T_L5", "U19T_L6", "U19T_L7"})
        used.insert(unused);
    for (const std::string& type : used) {
        EXPECT_TRUE(G::MYCAREER_MATCHTYPES_NAMES.contains(type)) << type;
    }
    EXPECT_EQ(G::MYCAREER_MATCHTYPES_NAMES.at("FM"), "Friendly Match");
    EXPECT_EQ(G::MYCAREER_MATCHTYPES_NAMES.at("ST_SF"), "Street Tournament Semi-Finals");
    EXPECT_EQ(G::MYCAREER_MATCHTYPES_NAMES.at("WC_QF"), "World Cup Quarter-Finals");
    EXPECT_EQ(G::MYCAREER_MATCHTYPES_NAMES.at("MPL_Q2"), "Metro Premier League Qualifier 2");
    EXPECT_EQ(G::MYCAREER_MATCHTYPES_NAMES.at("SL_EL"), "Super League Play-offs: Eliminator");
}

TEST(ClassicTablesTest, TheCareersOtherTables) {
    // As many ages as the basic cycle has stages, 22, from 16 at the front to 29 at the back,
    // below the forced retirement at 38.
    EXPECT_EQ(G::MYCAREER_AGES.size(), 22u);
    EXPECT_EQ(G::MYCAREER_AGES.front(), 16);
    EXPECT_EQ(G::MYCAREER_AGES.back(), 29);
    EXPECT_EQ(G::MYCAREER_STAGE_NAMES.size(), 15u);
    EXPECT_EQ(G::MYCAREER_STAGE_NAMES[6], "U19 Selection ");
    EXPECT_EQ(G::MYCAREER_COUNTRIES.size(), 8u);
    EXPECT_EQ(G::MYCAREER_TEAMS.at("U19"), "IND;AUS;PAK;BAN;RSA;ENG;SL;WI");
    EXPECT_EQ(G::MYCAREER_TEAMS.at("ODI"), "IND;AUS;PAK;BAN;RSA;ENG;SL;WI;NZ;AFG");
    EXPECT_EQ(G::MYCAREER_EXTRA_MATCHTYPES.size(), 7u);
    EXPECT_EQ(G::MYCAREER_STADIUMS.at("ODI"), "6;9;15;16;17;18;19;20;21;");
    EXPECT_EQ(G::FYR_MYCAREER_CHAPTER_NAMES.size(), 17u);
    EXPECT_EQ(G::FYR_MYCAREER_CHAPTER_NAMES.at("17"), "World Cup");
    // One count for each chapter, in order: 2 for the first three and 10 for the rest.
    const std::vector<int> challenges(G::FYR_MYCAREER_CHAPTER_CHALLENGS_COUNT.begin(),
                                      G::FYR_MYCAREER_CHAPTER_CHALLENGS_COUNT.end());
    EXPECT_EQ(challenges,
              (std::vector<int>{2, 2, 2, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(G::MY_CAREER_LEADERBOARD_DATA.size(), 13u);
    EXPECT_EQ(G::MY_CAREER_BATTINGPOS_NAMES, (G::Names{"OPENER", "TOP ORDER", "MIDDLE ORDER"}));
    // STREQ compares the characters; EQ on two C strings would compare their addresses.
    EXPECT_STREQ(G::S_MYCAREER_RETIRED, "S_MYCAREER_RETIRED");
    EXPECT_EQ(G::MYCAREER_INIT_BATTING_SKILL, 51);
    EXPECT_EQ(G::AGE_FORCED_RETIREMENT, 38);
}

}  // namespace
}  // namespace game
