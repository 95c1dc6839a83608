// The tables of the single-player modes of old: their team types, and the career's stages.

#include "game/foundation/config/game_data.h"

namespace game {
namespace {

struct CareerStageRow {
    const char *key, *title, *teamTypes, *overs, *matchTypes, *shortTitle;
    int difficulty;
    const char *objectives, *objectivesNew, *feedback, *family;
};

constexpr CareerStageRow kCareerStages[] = {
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
    {"T20S_TC", "T20 Series Captain", "ODI;ODI;", "20;", "T20_L1;T20_L2;T20_L3;", "T20 Captain", 2,
     "750;60;60;5;", "260;26;26;5;", "BOARD;", "MANAGER;COACH;"},
    {"ASIAC_TC", "Champions Cup Captain", "ODI;ODI;", "50;",
     "AC_L1;AC_L2;AC_L3;AC_L4;AC_QF;AC_SF;AC_F;", "ODI Captain", 3, "800;65;65;5;", "280;28;28;5;",
     "BOARD;", "MANAGER;COACH;"},
    {"WT20_TC", "World T20 Cup Captain", "ODI;ODI;", "20;",
     "WT20_L1;WT20_L2;WT20_L3;WT20_L4;WT20_L5;WT20_L6;WT20_SF;WT20_F;", "World T20 Captain", 3,
     "850;70;70;6;", "300;30;30;6;", "BOARD;", "MANAGER;COACH;"},
    {"WC_TC", "World Cup Captain", "ODI;ODI;", "50;",
     "WC_L1;WC_L2;WC_L3;WC_L3;WC_L4;WC_L5;WC_L6;WC_QF;WC_SF;WC_F;", "World Cup Captain", 3,
     "900;75;75;6;", "320;32;32;6;", "BOARD;", "MANAGER;COACH;"},
    // The leagues of team types MPL, CSL and ICL, each as a player and as a captain. The last two
    // play their knock-outs under one shared set of codes.
    {"MPL_P", "Metro Premier League Player", "MPL;STATE;", "20;",
     "MPL_L1;MPL_L2;MPL_L3;MPL_L4;MPL_L5;MPL_L6;MPL_L7;MPL_EL;MPL_Q2;MPL_F;", "Metro Debut", 2,
     "600;45;50;4;", "200;20;20;4;", "OWNER;", "MANAGER;COACH;"},
    {"MPL_TC", "Metro Premier League Captain", "MPL;ODI", "20;",
     "MPL_L1;MPL_L2;MPL_L3;MPL_L4;MPL_L5;MPL_L6;MPL_L7;MPL_EL;MPL_Q2;MPL_F;", "Metro Captain", 2,
     "800;65;65;5;", "280;28;28;5;", "OWNER;", "MANAGER;COACH;"},
    {"CSL_P", "Coastal Super League Player", "CSL;STATE;", "20;",
     "CSL_L1;CSL_L2;CSL_L3;CSL_L4;CSL_L5;CSL_L6;CSL_L7;SL_EL;SL_Q2;SL_F;", "Coastal Debut", 2,
     "550;40;45;3;", "180;18;18;3;", "OWNER;", "MANAGER;COACH;"},
    {"CSL_TC", "Coastal Super League Captain", "CSL;ODI", "20;",
     "CSL_L1;CSL_L2;CSL_L3;CSL_L4;CSL_L5;CSL_L6;CSL_L7;SL_EL;SL_Q2;SL_F;", "Coastal Captain", 2,
     "750;60;60;5;", "260;26;26;5;", "OWNER;", "MANAGER;COACH;"},
    {"ICL_P", "Island Cricket League Player", "ICL;STATE;", "20;",
     "ICL_L1;ICL_L2;ICL_L3;ICL_L4;ICL_L5;ICL_L6;SL_EL;SL_Q2;SL_F;", "Island Debut", 2,
     "550;40;45;3;", "180;18;18;3;", "OWNER;", "MANAGER;COACH;"},
    {"ICL_TC", "Island Cricket League Captain", "ICL;ODI", "20;",
     "ICL_L1;ICL_L2;ICL_L3;ICL_L4;ICL_L5;ICL_L6;SL_EL;SL_Q2;SL_F;", "Island Captain", 2,
     "700;55;60;5;", "240;24;24;5;", "OWNER;", "MANAGER;COACH;"},
};

GameData::NameTable StageColumn(const char* CareerStageRow::* column) {
    GameData::NameTable table;
    for (const CareerStageRow& row : kCareerStages) table[row.key] = row.*column;
    return table;
}

/// "U19T_L1" to "U19T_L7" as "U19 Tournament League Match 1" and so on.
void AddRounds(GameData::NameTable& names, const std::string& code, const std::string& title,
               int leagueMatches, std::initializer_list<const char*> knockOuts) {
    for (int n = 1; n <= leagueMatches; ++n) {
        names[fmt::format("{}_L{}", code, n)] = fmt::format("{} League Match {}", title, n);
    }
    for (const char* round : knockOuts) {
        const std::string_view key(round);
        const char* name = key == "QF"   ? "Quarter-Finals"
                           : key == "SF" ? "Semi-Finals"
                           : key == "EL" ? "Eliminator"
                           : key == "Q2" ? "Qualifier 2"
                                         : "Final";
        names[fmt::format("{}_{}", code, round)] = fmt::format("{} {}", title, name);
    }
}

GameData::NameTable CareerMatchTypeNames() {
    GameData::NameTable names{{"FM", "Friendly Match"},     {"BM", "Box Match"},
                              {"IS", "Inter-School Match"}, {"WM", "Warm-up Match"},
                              {"CM", "Club Match"},         {"UFM", "U19 Friendly Match"},
                              {"UTM", "U19 Trial Match"},   {"TWM", "Team A Warm-up Match"},
                              {"TM", "Trial Match"}};
    AddRounds(names, "ST", "Street Tournament", 4, {"SF", "F"});
    AddRounds(names, "DT", "District Tournament", 4, {"SF", "F"});
    AddRounds(names, "CT", "Club Tournament", 4, {"SF", "F"});
    AddRounds(names, "U19T", "U19 World Cup", 7, {"SF", "F"});
    AddRounds(names, "NT", "National Trophy", 4, {"SF", "F"});
    AddRounds(names, "TAT", "Team A Tournament", 4, {"SF", "F"});
    AddRounds(names, "ODI", "ODI Series", 5, {});
    AddRounds(names, "T20", "T20 Series", 3, {});
    AddRounds(names, "AC", "Champions Cup", 4, {"QF", "SF", "F"});
    AddRounds(names, "WT20", "World T20 Cup", 7, {"SF", "F"});
    AddRounds(names, "WC", "World Cup", 7, {"QF", "SF", "F"});
    AddRounds(names, "MPL", "Metro Premier League", 7, {"EL", "Q2", "F"});
    AddRounds(names, "CSL", "Coastal Super League", 7, {});
    AddRounds(names, "ICL", "Island Cricket League", 6, {});
    AddRounds(names, "SL", "Super League Play-offs:", 0, {"EL", "Q2", "F"});
    return names;
}

}  // namespace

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
const GameData::Names GameData::MY_CAREER_BATTINGPOS_NAMES{"OPENER", "TOP ORDER", "MIDDLE ORDER"};
const GameData::Names GameData::MY_CAREER_BATTINGBEHAVIOURS{"BALANCED", "DEFENSIVE", "AGGRESSIVE"};
const GameData::Names GameData::MY_CAREER_BOWLINGTYPES{"MEDFAST", "FAST", "OFFSPIN", "LEGSPIN"};
const GameData::Names GameData::MY_CAREER_LEADERBOARD_DATA{
    "runs_scored",      "fours",          "sixes",           "fifties",     "centuries",
    "double_centuries", "matches_played", "batting_average", "matches_won", "tournaments_won",
    "momawards_won",    "balls_faced",    "times_out"};

const GameData::Names GameData::MYCAREER_STAGE_BASIC_CYCLE{
    "STREET_P", "STREET_TC", "SCHOOL_P", "DISRICT_TC", "CLUB_P",  "CLUB_TC",
    "U19_P",    "U19WC_TC",  "STATE_P",  "ICL_P",      "CSL_P",   "NATIONAL_TC",
    "MPL_P",    "TEAMA_P",   "TEAMA_TP", "ODIS_TP",    "T20S_TP", "CSL_TC",
    "ASIAC_TC", "MPL_TC",    "WT20_TC",  "WC_TC"};
const GameData::Names GameData::MYCAREER_STAGE_REPEATING_CYCLE{
    "ICL_TC", "CSL_TC", "ASIAC_TC", "MPL_TC", "WT20_TC", "ODIS_TC", "T20S_TC", "WC_TC"};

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
const OrderedMap<std::string, int> GameData::MY_CAREER_STAGE_DIFFICULTIES = [] {
    OrderedMap<std::string, int> table;
    for (const CareerStageRow& row : kCareerStages) table[row.key] = row.difficulty;
    return table;
}();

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
const GameData::NameTable GameData::MYCAREER_MATCHTYPES_NAMES = CareerMatchTypeNames();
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
const GameData::NameTable GameData::MYCAREER_EXTRA_MATCHTYPES{
    {"STREET", "FM;BM;"}, {"SCHOOL", "IS;"},    {"CLUB", "WM;CM;"}, {"U19", "WM;UFM;UTM;"},
    {"STATE", "WM;FM;"},  {"TEAMA", "TWM;TM;"}, {"ODI", "FM;TM;"}};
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

std::string GameData::CareerStage(int stage) {
    const auto basic = static_cast<int>(MYCAREER_STAGE_BASIC_CYCLE.size());
    if (stage <= basic) return MYCAREER_STAGE_BASIC_CYCLE.at(std::max(stage, 1) - 1);
    const auto repeating = static_cast<int>(MYCAREER_STAGE_REPEATING_CYCLE.size());
    const int position = (stage - basic) % repeating;
    return MYCAREER_STAGE_REPEATING_CYCLE.at((position == 0 ? repeating : position) - 1);
}

}  // namespace game
