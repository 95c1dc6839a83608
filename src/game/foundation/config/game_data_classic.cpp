// The tables of the single-player modes of old: their team types, and the career's stages.

#include <algorithm>
#include <string_view>

#include "game/foundation/config/game_data.h"

namespace game {
namespace {

// One stage of the career, filled by position, so the order of the members is the order of the
// values in each row of kCareerStages. The key is what ties the tables together: the two cycle
// lists name stages by it, and the public career tables are looked up by it. The members are plain
// text except for the difficulty, which sits between the strings.
struct CareerStageRow {
    // The list-like members hold several codes in one string, with ";" after each code: the overs
    // "20;50;" are two choices and "10;" is one.
    std::string key, title, teamTypes, overs, matchTypes, shortTitle;
    // On the scale that counts from 1, like the stored difficulty: 2 is the MEDIUM that a match
    // defaults to, and the cups ASIAC_TC, WT20_TC and WC_TC have 3.
    int difficulty;
    std::string objectives, objectivesNew, feedback, family;
};

/// A league of the career, which the player enters as a player and later leads as a captain.
struct CareerLeague {
    const char *code, *title, *shortTitle;
    // Drives both the match codes of the league's stages and the titles of those codes, so
    // changing it here keeps the two in step.
    int leagueMatches;
    /// The code of its play-offs: its own, or one that the leagues share.
    const char* playOffs;
    /// The targets of its player and of its captain, old and new.
    const char *playerObjectives, *playerObjectivesNew, *captainObjectives, *captainObjectivesNew;
};

// Each entry becomes two stages, a player's and a captain's. A league whose playOffs equals its
// own code gets play-off titles of its own; the others share the code "SL", whose titles
// CareerMatchTypeNames adds once for all of them.
constexpr CareerLeague kCareerLeagues[] = {
    {"MPL", "Metro Premier League", "Metro", 7, "MPL", "600;45;50;4;", "200;20;20;4;",
     "800;65;65;5;", "280;28;28;5;"},
    {"CSL", "Coastal Super League", "Coastal", 7, "SL", "550;40;45;3;", "180;18;18;3;",
     "750;60;60;5;", "260;26;26;5;"},
    {"ICL", "Island Cricket League", "Island", 6, "SL", "550;40;45;3;", "180;18;18;3;",
     "700;55;60;5;", "240;24;24;5;"},
};

// Has to stay above kCareerStages: objects of one source file are initialised in the order of
// their definitions, and building the stages already walks this list through LeagueMatchTypes.
// Each code also needs an entry in kRoundNames.
const std::vector<std::string_view> kPlayOffRounds = {"EL", "Q2", "F"};

/// The league's matches, then its eliminator, second qualifier and final, each with a ";".
std::string LeagueMatchTypes(const CareerLeague& league) {
    // For ICL, with 6 matches and the shared play-offs, this gives "ICL_L1;" to "ICL_L6;" and then
    // "SL_EL;SL_Q2;SL_F;", nine codes in all. For MPL the play-offs keep the league's code:
    // "MPL_EL;MPL_Q2;MPL_F;".
    std::string types;
    for (int n = 1; n <= league.leagueMatches; ++n) types += fmt::format("{}_L{};", league.code, n);
    for (const std::string_view round : kPlayOffRounds)
        types += fmt::format("{}_{};", league.playOffs, round);
    return types;
}

// The source of the MY_CAREER_STAGE tables, built once by a lambda that is called on the spot so
// that the finished list can be const. It must stay above the tables made from it, which are
// initialised after it. The order of rows is not the order of play, which comes from the two cycle
// lists.
const std::vector<CareerStageRow> kCareerStages = [] {
    std::vector<CareerStageRow> rows{
        {"STREET_P", "Street Player", "STREET;", "10;", "FM;BM;", "Street Hero", 2, "350;20;25;2;",
         "100;10;10;2;", "FRIEND;", "PW;"},
        {"STREET_TC", "Street Tournament Captain", "STREET;STREET;", "10;",
         "ST_L1;ST_L2;ST_L3;ST_L4;ST_SF;ST_F;", "Street Captain", 2, "400;25;30;2;", "120;12;12;2;",
         "FRIEND;", "PW;"},
        {"SCHOOL_P", "School Player", "SCHOOL;", "10;", "IS;", "School Hero", 2, "400;25;30;2;",
         "120;12;12;2;", "SCHOOL_COACH;", "PW;"},
        {"DISRICT_TC", "District Tournament Captain", "SCHOOL;SCHOOL;", "10;",
         "DT_L1;DT_L2;DT_L3;DT_L4;DT_SF;DT_F;", "School Captain", 2, "450;30;30;3;", "140;14;14;3;",
         "SCHOOL_COACH;", "PW;"},
        {"CLUB_P", "Club Player", "CLUB;", "10;", "WM;CM;", "Club Debut", 2, "450;30;35;3;",
         "140;14;14;3;", "COACH;", "PW;"},
        {"CLUB_TC", "Club Tournament Captain", "CLUB;CLUB;", "20;",
         "CT_L1;CT_L2;CT_L3;CT_L4;CT_SF;CT_F;", "Club Captain", 2, "500;35;35;3;", "160;16;16;3;",
         "COACH;", "MANAGER;COACH;"},
        {"U19_P", "U19 Player", "U19;", "20;50;", "WM;UFM;UTM;", "U19 Debut", 2, "500;35;40;3;",
         "160;16;16;3;", "COACH;", "MANAGER;COACH;"},
        {"U19WC_TC", "U19 World Cup Captain", "U19;U19;", "50;",
         "U19T_L1;U19T_L2;U19T_L3;U19T_L4;U19T_SF;U19T_F;", "U19 Captain", 2, "550;40;40;3;",
         "180;18;18;3;", "SELECTOR;", "MANAGER;COACH;"},
        {"STATE_P", "State Player", "STATE;", "20;50;", "WM;FM;", "State Player", 2, "550;40;45;3;",
         "180;18;18;3;", "SELECTOR;", "MANAGER;COACH;"},
        {"NATIONAL_TC", "National Trophy Captain", "STATE;STATE;", "50;",
         "NT_L1;NT_L2;NT_L3;NT_L4;NT_SF;NT_F;", "State Captain", 2, "600;45;45;4;", "200;20;20;4;",
         "SELECTOR;", "MANAGER;COACH;"},
        {"TEAMA_P", "Team A Player", "TEAMA;", "20;50;", "TWM;TM;", "A Debut", 2, "600;45;50;4;",
         "200;20;20;4;", "SELECTOR;", "MANAGER;COACH;"},
        {"TEAMA_TP", "Team A Tournament Player", "TEAMA;TEAMA;", "50;",
         "TAT_L1;TAT_L2;TAT_L3;TAT_L4;TAT_SF;TAT_F;", "A Hero", 2, "650;50;50;4;", "220;22;22;4;",
         "SELECTOR;", "MANAGER;COACH;"},
        {"ODIS_TP", "ODI Series Player", "ODI;ODI;", "50;", "ODI_L1;ODI_L2;ODI_L3;ODI_L4;ODI_L5;",
         "ODI Debut", 2, "650;50;55;4;", "220;22;22;4;", "CAPTAIN;", "MANAGER;COACH;"},
        {"T20S_TP", "T20 Series Player", "ODI;ODI;", "20;", "T20_L1;T20_L2;T20_L3;", "T20 Debut", 2,
         "700;55;55;5;", "240;24;24;5;", "CAPTAIN;", "MANAGER;COACH;"},
        {"ODIS_TC", "ODI Series Captain", "ODI;ODI;", "50;", "ODI_L1;ODI_L2;ODI_L3;ODI_L4;ODI_L5;",
         "ODI Captain", 2, "700;55;60;5;", "240;24;24;5;", "BOARD;", "MANAGER;COACH;"},
        {"T20S_TC", "T20 Series Captain", "ODI;ODI;", "20;", "T20_L1;T20_L2;T20_L3;", "T20 Captain",
         2, "750;60;60;5;", "260;26;26;5;", "BOARD;", "MANAGER;COACH;"},
        {"ASIAC_TC", "Champions Cup Captain", "ODI;ODI;", "50;",
         "AC_L1;AC_L2;AC_L3;AC_L4;AC_QF;AC_SF;AC_F;", "ODI Captain", 3, "800;65;65;5;",
         "280;28;28;5;", "BOARD;", "MANAGER;COACH;"},
        {"WT20_TC", "World T20 Cup Captain", "ODI;ODI;", "20;",
         "WT20_L1;WT20_L2;WT20_L3;WT20_L4;WT20_L5;WT20_L6;WT20_SF;WT20_F;", "World T20 Captain", 3,
         "850;70;70;6;", "300;30;30;6;", "BOARD;", "MANAGER;COACH;"},
        {"WC_TC", "World Cup Captain", "ODI;ODI;", "50;",
         "WC_L1;WC_L2;WC_L3;WC_L3;WC_L4;WC_L5;WC_L6;WC_QF;WC_SF;WC_F;", "World Cup Captain", 3,
         "900;75;75;6;", "320;32;32;6;", "BOARD;", "MANAGER;COACH;"},
    };
    // The league stages go in last, after the written-out rows. Their keys are the league's code
    // with "_P" or "_TC", and have to equal the ones in the cycle lists, such as "CSL_P" and
    // "CSL_TC".
    for (const CareerLeague& league : kCareerLeagues) {
        // Player and captain go through the same matches, so the list is made once and used in
        // both rows.
        const std::string code = league.code, types = LeagueMatchTypes(league);
        // For MPL: key "MPL_P", title "Metro Premier League Player", team types "MPL;STATE;" and
        // short title "Metro Debut".
        rows.push_back({code + "_P", fmt::format("{} Player", league.title), code + ";STATE;",
                        "20;", types, fmt::format("{} Debut", league.shortTitle), 2,
                        league.playerObjectives, league.playerObjectivesNew, "OWNER;",
                        "MANAGER;COACH;"});
        // The captain's row differs from the player's in its titles, its second team type and its
        // targets, which are the higher ones of the league.
        rows.push_back({code + "_TC", fmt::format("{} Captain", league.title), code + ";ODI", "20;",
                        types, fmt::format("{} Captain", league.shortTitle), 2,
                        league.captainObjectives, league.captainObjectivesNew, "OWNER;",
                        "MANAGER;COACH;"});
    }
    return rows;
}();

// Turns one member of the rows into a table by stage key. The member is picked by a pointer to
// member, so StageColumn(&CareerStageRow::overs) maps "U19_P" to "20;50;". It takes string members
// only, which is why the difficulties have a loop of their own. A new row in kCareerStages reaches
// every table made here without further edits.
GameData::NameTable StageColumn(std::string CareerStageRow::* column) {
    GameData::NameTable table;
    for (const CareerStageRow& row : kCareerStages) table[row.key] = row.*column;
    return table;
}

/// A tournament of the career: the code and title of its matches, how many league matches it
/// has, and its knock-out rounds after them, by code.
struct CareerTournament {
    // The code is the part of a match code before the underscore, as in "WT20_SF", and must be
    // spelt as in the matchTypes of the stages, or their matches find no title.
    const char *code, *title;
    int leagueMatches;
    // May be empty, as for a series, which then has titles for its league matches alone. The views
    // point at string literals, which live as long as the program.
    std::vector<std::string_view> knockOuts;
};

// Initialised at start-up because of the vectors inside, so it has to stay above
// MYCAREER_MATCHTYPES_NAMES, whose initialiser reads it. The leagues are not listed here;
// CareerMatchTypeNames turns them into the same shape.
const CareerTournament kCareerTournaments[] = {
    {"ST", "Street Tournament", 4, {"SF", "F"}},
    {"DT", "District Tournament", 4, {"SF", "F"}},
    {"CT", "Club Tournament", 4, {"SF", "F"}},
    {"U19T", "U19 World Cup", 7, {"SF", "F"}},
    {"NT", "National Trophy", 4, {"SF", "F"}},
    {"TAT", "Team A Tournament", 4, {"SF", "F"}},
    {"ODI", "ODI Series", 5, {}},
    {"T20", "T20 Series", 3, {}},
    {"AC", "Champions Cup", 4, {"QF", "SF", "F"}},
    {"WT20", "World T20 Cup", 7, {"SF", "F"}},
    {"WC", "World Cup", 7, {"QF", "SF", "F"}},
};

using RoundName = std::pair<std::string_view, const char*>;
// Holds the rounds of tournaments and league play-offs alike. Codes are compared whole, so "F"
// does not match "SF" and the order of the entries has no effect.
constexpr RoundName kRoundNames[] = {{"QF", "Quarter-Finals"},
                                     {"SF", "Semi-Finals"},
                                     {"EL", "Eliminator"},
                                     {"Q2", "Qualifier 2"},
                                     {"F", "Final"}};

// Adds titles to the given table, first for the numbered matches and then for the knock-out
// rounds. Either part may be missing: a count of 0 skips the first loop and an empty list the
// second.
void AddMatches(GameData::NameTable& names, const CareerTournament& tournament) {
    for (int n = 1; n <= tournament.leagueMatches; ++n) {
        names[fmt::format("{}_L{}", tournament.code, n)] =
            fmt::format("{} League Match {}", tournament.title, n);
    }
    for (const std::string_view round : tournament.knockOuts) {
        // The result is used without a test for "not found", so each knock-out code given to this
        // function must be listed in kRoundNames. A new round is therefore added there first.
        const auto name = std::ranges::find(kRoundNames, round, &RoundName::first);
        names[fmt::format("{}_{}", tournament.code, round)] =
            fmt::format("{} {}", tournament.title, name->second);
    }
}

/// From each match's code to its title: "U19T_L1" is "U19 World Cup League Match 1", "WC_QF"
/// "World Cup Quarter-Finals".
GameData::NameTable CareerMatchTypeNames() {
    // The single matches that belong to no tournament. They have no round or number, so their
    // codes stand alone and their titles are written out.
    GameData::NameTable names{{"FM", "Friendly Match"},     {"BM", "Box Match"},
                              {"IS", "Inter-School Match"}, {"WM", "Warm-up Match"},
                              {"CM", "Club Match"},         {"UFM", "U19 Friendly Match"},
                              {"UTM", "U19 Trial Match"},   {"TWM", "Team A Warm-up Match"},
                              {"TM", "Trial Match"}};
    for (const CareerTournament& tournament : kCareerTournaments) AddMatches(names, tournament);
    for (const CareerLeague& league : kCareerLeagues) {
        // Made a string_view so that the text is compared; two plain character pointers would be
        // compared by address.
        const bool ownPlayOffs = std::string_view(league.playOffs) == league.code;
        // A league with shared play-offs passes an empty list, so no "CSL_EL" or "ICL_EL" is made:
        // the stages of those leagues refer to "SL_EL" instead.
        AddMatches(names, {league.code, league.title, league.leagueMatches,
                           ownPlayOffs ? kPlayOffRounds : std::vector<std::string_view>{}});
    }
    // The play-offs that two leagues share.
    AddMatches(names, {"SL", "Super League Play-offs:", 0, kPlayOffRounds});
    return names;
}

}  // namespace

// This and the next three tournaments use the team type ODI whatever their length, the 20-over cup
// included; the career's T20 stages do the same.
const GameData::Names GameData::ASIA_CUPMatchTeamTypes{"ODI"};
const GameData::Names GameData::NEWWORLDCUP50_MatchTeamTypes{"ODI"};
const GameData::Names GameData::WORLD_CUP_50MatchTeamTypes{"ODI"};
const GameData::Names GameData::WORLD_CUP_20MatchTeamTypes{"ODI"};
const GameData::Names GameData::GWKMatchTeamTypes{"GWK"};
const GameData::Names GameData::MPLMatchTeamTypes{"MPL"};
const GameData::Names GameData::CSLMatchTeamTypes{"CSL"};
const GameData::Names GameData::ICLMatchTeamTypes{"ICL"};
const GameData::Names GameData::SBLMatchTeamTypes{"SBL"};
const GameData::Names GameData::DressingRoomTeamTypes{"ODI", "HPL", "MPL", "CSL",
                                                      "ICL", "GWK", "SBL"};

const GameData::Names GameData::MY_CAREER_GENDER{"MALE", "FEMALE"};
const GameData::Names GameData::MY_CAREER_ROLES{"BATSMAN", "WK-BATSMAN"};
const GameData::Names GameData::MY_CAREER_BATTINGSTYLES{"RIGHT", "LEFT"};
const GameData::Names GameData::MY_CAREER_BOWLINGSTYLES{"RIGHT", "LEFT"};
// Has as many entries as MY_CAREER_BATTINGPOS in the header, which holds 1, 3 and 5. Read side by
// side, "TOP ORDER" goes with 3, so a change to one list needs the same change to the other.
const GameData::Names GameData::MY_CAREER_BATTINGPOS_NAMES{"OPENER", "TOP ORDER", "MIDDLE ORDER"};
const GameData::Names GameData::MY_CAREER_BATTINGBEHAVIOURS{"BALANCED", "DEFENSIVE", "AGGRESSIVE"};
const GameData::Names GameData::MY_CAREER_BOWLINGTYPES{"MEDFAST", "FAST", "OFFSPIN", "LEGSPIN"};
const GameData::Names GameData::MY_CAREER_LEADERBOARD_DATA{
    "runs_scored",      "fours",          "sixes",           "fifties",     "centuries",
    "double_centuries", "matches_played", "batting_average", "matches_won", "tournaments_won",
    "momawards_won",    "balls_faced",    "times_out"};

// The first 22 stages in order of play, each met once; CareerStage reads it by position. Each
// entry must be a key of kCareerStages, letter for letter, "DISRICT_TC" included. Inserting or
// removing one shifts the stage number of everything after it, and moves the point where the
// repeating cycle begins.
const GameData::Names GameData::MYCAREER_STAGE_BASIC_CYCLE{
    "STREET_P", "STREET_TC", "SCHOOL_P", "DISRICT_TC", "CLUB_P",  "CLUB_TC",
    "U19_P",    "U19WC_TC",  "STATE_P",  "ICL_P",      "CSL_P",   "NATIONAL_TC",
    "MPL_P",    "TEAMA_P",   "TEAMA_TP", "ODIS_TP",    "T20S_TP", "CSL_TC",
    "ASIAC_TC", "MPL_TC",    "WT20_TC",  "WC_TC"};
// Played round and round after the basic cycle, and made up of captain's stages only. ICL_TC,
// ODIS_TC and T20S_TC appear here alone; the other five are also in the basic cycle.
const GameData::Names GameData::MYCAREER_STAGE_REPEATING_CYCLE{
    "ICL_TC", "CSL_TC", "ASIAC_TC", "MPL_TC", "WT20_TC", "ODIS_TC", "T20S_TC", "WC_TC"};

// From here on the stage tables are cut from kCareerStages, so a stage is edited in its row and
// not in these tables.
const GameData::NameTable GameData::MY_CAREER_STAGES = StageColumn(&CareerStageRow::title);
const GameData::NameTable GameData::MY_CAREER_STAGE_TEAMTYPES =
    StageColumn(&CareerStageRow::teamTypes);
const GameData::NameTable GameData::MY_CAREER_STAGE_OVERS = StageColumn(&CareerStageRow::overs);
const GameData::NameTable GameData::MY_CAREER_STAGE_MATCHTYPES =
    StageColumn(&CareerStageRow::matchTypes);
const GameData::NameTable GameData::MY_CAREER_STAGE_OBJECTIVES =
    StageColumn(&CareerStageRow::objectives);
const GameData::NameTable GameData::MY_CAREER_STAGE_OBJECTIVES_NEW =
    StageColumn(&CareerStageRow::objectivesNew);
const GameData::NameTable GameData::MY_CAREER_STAGE_FEEDBACK_CHARS =
    StageColumn(&CareerStageRow::feedback);
const GameData::NameTable GameData::MY_CAREER_STAGE_FAMILY_CHARS =
    StageColumn(&CareerStageRow::family);
const GameData::NameTable GameData::MYCAREER_STAGE_BASIC_CYCLE_FORUI =
    StageColumn(&CareerStageRow::shortTitle);
// Built by hand since StageColumn handles string members only; the keys are the same as in the
// other stage tables.
const OrderedMap<std::string, int> GameData::MY_CAREER_STAGE_DIFFICULTIES = [] {
    OrderedMap<std::string, int> table;
    for (const CareerStageRow& row : kCareerStages) table[row.key] = row.difficulty;
    return table;
}();

// Fifteen titles against the 22 stages of the basic cycle, so a stage number is not an index into
// this list. The title of a stage by its key is in MY_CAREER_STAGES.
const GameData::Names GameData::MYCAREER_STAGE_NAMES{"Street Player",
                                                     "Street Captain",
                                                     "School Player",
                                                     "District Champion",
                                                     "Club Player",
                                                     "Club Champion",
                                                     "U19 Selection ",
                                                     "U19 World Cup Captain",
                                                     "State Player",
                                                     "Island Cricket League Star",
                                                     "Coastal Super League Star",
                                                     "Metro Premier League Star",
                                                     "National Player",
                                                     "World Champion",
                                                     "International Icon"};
const GameData::Names GameData::MYCAREER_COUNTRIES{"INDIA",      "AUSTRALIA",    "ENGLAND",
                                                   "PAKISTAN",   "SOUTH AFRICA", "SRI LANKA",
                                                   "BANGLADESH", "WEST INDIES"};
// Computed from the tournaments and leagues above, and so has to be defined below them.
const GameData::NameTable GameData::MYCAREER_MATCHTYPES_NAMES = CareerMatchTypeNames();
// By the team type codes that the stages use. Here ";" stands between the team ids and not after
// the last, unlike in the stages' lists and in MYCAREER_STADIUMS.
const GameData::NameTable GameData::MYCAREER_TEAMS{
    {"STREET", "STR1;STR2;STR3"},
    {"SCHOOL", "SCH1;SCH2;SCH3"},
    {"CLUB", "CLB1;CLB2;CLB3;CLB4;CLB5;CLB6"},
    {"U19", "IND;AUS;PAK;BAN;RSA;ENG;SL;WI"},
    {"STATE", "STA1;STA2;STA3;STA4;STA5;STA6"},
    {"TEAMA", "IND;AUS;PAK;BAN;RSA;ENG;SL;WI"},
    {"ODI", "IND;AUS;PAK;BAN;RSA;ENG;SL;WI;NZ;AFG"},
    {"MPL", "MPL1;MPL2;MPL3;MPL4;MPL5;MPL6;MPL7;MPL8"},
    {"CSL", "CSL1;CSL2;CSL3;CSL4;CSL5;CSL6"},
    {"ICL", "ICL1;ICL2;ICL3;ICL4;ICL5;ICL6;ICL7"}};
// For STREET to TEAMA these repeat the matchTypes of the "_P" stage of the same name, such as
// "WM;CM;" for CLUB_P. They are separate text, so changing a stage's matches does not change them
// here. The leagues have no entry.
const GameData::NameTable GameData::MYCAREER_EXTRA_MATCHTYPES{
    {"STREET", "FM;BM;"}, {"SCHOOL", "IS;"},    {"CLUB", "WM;CM;"}, {"U19", "WM;UFM;UTM;"},
    {"STATE", "WM;FM;"},  {"TEAMA", "TWM;TM;"}, {"ODI", "FM;TM;"}};
// Stadium ids by team type, with ";" after each, even where there is only one: "3;" for STREET.
const GameData::NameTable GameData::MYCAREER_STADIUMS{{"STREET", "3;"},
                                                      {"SCHOOL", "12;"},
                                                      {"CLUB", "13;"},
                                                      {"U19", "1;2;5;7;"},
                                                      {"STATE", "7;8;10;14;"},
                                                      {"TEAMA", "1;5;6;19;"},
                                                      {"ODI", "6;9;15;16;17;18;19;20;21;"},
                                                      {"MPL", "1;7;10;19;"},
                                                      {"CSL", "2;5;14;"},
                                                      {"ICL", "6;8;11;"}};
// The keys are text, so a chapter's number has to be turned into a string, without leading zeros,
// before it is looked up.
const GameData::NameTable GameData::FYR_MYCAREER_CHAPTER_NAMES{
    {"1", "Street Player"},
    {"2", "My Street Tournament"},
    {"3", "Inter-School Tournament"},
    {"4", "Club Tournament"},
    {"5", "Inter Zonal Tournament"},
    {"6", "State Tournament"},
    {"7", "National Tournament"},
    {"8", "Getting into U19 Squad"},
    {"9", "U19 World Cup"},
    {"10", "Domestic League"},
    {"11", "Champions League"},
    {"12", "National Trophy A"},
    {"13", "National Trophy B"},
    {"14", "Getting into Team A"},
    {"15", "International Team Playing XI"},
    {"16", "World Cup T20"},
    {"17", "World Cup"}};

// Maps any stage number to a key: the basic cycle once, then the repeating one without end. It
// reads two lists that are initialised at start-up, so initialisers of globals in other source
// files must not rely on it, as the order between source files is not fixed.
std::string GameData::CareerStage(int stage) {
    const auto basic = static_cast<int>(MYCAREER_STAGE_BASIC_CYCLE.size());
    // Numbers below 1 count as the first stage, so 0 and -3 both give "STREET_P". Stage 22 is the
    // last one answered here, with "WC_TC".
    if (stage <= basic) return MYCAREER_STAGE_BASIC_CYCLE.at(std::max(stage, 1) - 1);
    const auto repeating = static_cast<int>(MYCAREER_STAGE_REPEATING_CYCLE.size());
    // Counts from 1 within the repeating cycle, except that its last stage comes out as 0. With 22
    // basic and 8 repeating stages, stage 23 gives 1 and stage 30 gives 0. The repeating list must
    // not be empty, or this would divide by zero.
    const int position = (stage - basic) % repeating;
    // A 0 stands for the last entry, so it is replaced by the length before 1 is taken off: stage
    // 30 reads index 7, "WC_TC", and stage 31 is back at index 0, "ICL_TC". Without that, stage 30
    // would ask for index -1 and at() would throw.
    return MYCAREER_STAGE_REPEATING_CYCLE.at((position == 0 ? repeating : position) - 1);
}

}  // namespace game
