#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ordered_map.h"
#include "game/batting/outcome/ai_difficulty.h"
#include "game/prelude.h"

namespace game {

/// The constants that the whole game shares, and the few flags that outlive a scene.
struct GameData {
    enum class TeamType {
        ODI,
        Test,
        MPL,
        CSL,
        ICL,
        SBL,
        GWK,
        HPL,
        STREET,
        SCHOOL,
        CLUB,
        STATE,
        U19,
        TEAMA
    };
    enum class FYRLive_MatchMode {
        Local,
        RandomOpponent,
        Friend,
        TournamentPlayer,
        TournamentLocal
    };
    using Names = std::vector<std::string>;
    using NameTable = OrderedMap<std::string, std::string>;
    using ColorTable = OrderedMap<std::string, Color>;

    /// Normal play. Whatever slows or pauses time goes back to this, not to 1.
    static constexpr float DEFAULT_TIME_SCALE = 1.1f;
    static constexpr int TARGET_FPS = 70;

    // Keys of the stored settings.
    static constexpr auto PREFS_MATCH_FORMAT = "PREFS_MATCH_FORMAT";
    static constexpr auto PREFS_MATCH_OVERS = "PREFS_MATCH_OVERS";
    static constexpr auto PREFS_MATCH_DIFFICULTY = "PREFS_MATCH_DIFFICULTY";
    static constexpr auto PREFS_LAST_SEL_PLAYER_TEAM = "PREFS_LAST_SEL_PLAYER_TEAM";
    static constexpr auto PREFS_LAST_SEL_OPPONENT_TEAM = "PREFS_LAST_SEL_OPPONENT_TEAM";
    static constexpr auto PREFS_LAST_SEL_PLAYER_TEAM_TYPE = "PREFS_LAST_SEL_PLAYER_TEAM_TYPE";
    static constexpr auto PREFS_LAST_SEL_OPPONENT_TEAM_TYPE = "PREFS_LAST_SEL_OPPONENT_TEAM_TYPE";
    static constexpr auto PREFS_SELECTED_STADIUM = "PREFS_SELECTED_STADIUM";
    static constexpr auto PREFS_PITCH_TYPE = "PREFS_PITCH_TYPE";
    static constexpr auto PREFS_PITCH_WEATHER = "PREFS_PITCH_WEATHER";
    static constexpr auto PREFS_MATCH_TIME = "PREFS_MATCH_TIME";
    static constexpr auto PREFS_CUR_MATCH_TIME = "PREFS_CUR_MATCH_TIME";
    static constexpr auto PREFS_MUSIC_STATE = "PREFS_MUSIC_STATE";
    static constexpr auto PREFS_SOUND_STATE = "PREFS_SOUND_STATE";
    static constexpr auto PREFS_FYR_NEW_MODE_IPL = "PREFS_FYR_NEW_MODE_IPL";
    static constexpr auto PREFS_CLEAR_STATES = "PREFS_CLEAR_STATES";
    static constexpr auto PREFS_DRESSINGROOM_LAST_SEL_TEAM = "PREFS_DRESSINGROOM_LAST_SEL_TEAM";
    static constexpr auto PREFS_SERIES_TOTAL_MATCHES = "PREFS_SERIES_TOTAL_MATCHES";
    static constexpr auto PREFS_TOURNAMENT_MATCH_NUM = "PREFS_TOURNAMENT_MATCH_NUM";
    static constexpr auto PREFS_CUR_CHALLENGE_ID = "PREFS_CUR_CHALLENGE_ID";
    static constexpr auto MP_OPPO_SQUAD = "MP_OPPO_SQUAD";
    static constexpr auto MP_OPPO_SQUAD_FOR_LEVEL_OVER = "MP_OPPO_SQUAD_FOR_LEVEL_OVER";
    static constexpr auto str_FYRLive_LastRoomPlayed = "FYRLive_LastRoomPlayed";
    static constexpr auto LOGGEDIN_AFTER_FTUE = "isUserLoggedInAferCompletingFtue";

    // Match formats, as stored under `PREFS_MATCH_FORMAT`.
    static constexpr int kFormatScoreMode = 1;  ///< Against a bot's score; also the default.
    static constexpr int kFormatTestSeries = 2, kFormatChallenges = 15, kFormatAuction = 19;
    static constexpr int kFormatCareerHub = 21, kFormatLiveEvents = 22, kFormatCareer = 23;
    static constexpr int kFormatPlayerVsPlayer = 24;
    static const Names MATCH_FORMAT_NAMES;  ///< At the format's id less 1.
    static constexpr std::array FYR_TOURNAMENT_FORMAT_IDS{11, 3, 4, 5, 6, 7, 17, 12, 9, 8};
    static constexpr std::array FYR_MODES{25, 15, 16, 2, 18};

    // Team types, by their codes.
    static const OrderedMap<std::string, TeamType> TeamTypes;
    static const OrderedMap<std::string, int> TeamsInTeamType;
    static const NameTable TEAMTYPE_NAMES;
    static const Names QuickMatchTeamTypes, TestSeriesTeamTypes;

    // Names of the stored choices, each list at the choice less 1.
    static const Names DIFFICULTY_NAMES, DIFFICULTIES, MATCH_TIME_NAMES, TIME, PITCH_TYPE_NAMES;
    static const OrderedMap<int, std::string> MATCHTIME_NAMES;

    // Stadiums, by id.
    static constexpr auto FREE_STADIUM_ID = "4";
    static constexpr int STADIUM_COINS_COST = 50000;
    static const NameTable intl_stadiumsdata, intl_stadiums_day_skyboxdata,
        intl_stadiums_night_skyboxdata, intl_stadiums_afternoon_skyboxdata,
        intl_stadiums_evening_skyboxdata, intl_stadiums_dusk_skyboxdata;

    // Pieces of resource paths: "costumes/" "odi/" "IND" "/" "gencostume_rh".
    static constexpr auto DIR_COSTUMES = "costumes/";
    static constexpr auto DIR_ODI = "odi/", DIR_TEST = "test/", DIR_GWK = "gwk/";
    static constexpr auto DIR_MPL = "mpl/", DIR_CSL = "csl/", DIR_ICL = "icl/", DIR_SBL = "sbl/",
                          DIR_HPL = "hpl/";
    static constexpr auto DIR_STREET = "street/", DIR_SCHOOL = "school/", DIR_CLUB = "club/",
                          DIR_STATE = "state/";
    static constexpr auto DIR_FACES = "faces/";
    static constexpr auto DIR_UMPIRE_COSTUMES = "umpirecostumes/";
    static constexpr auto DIR_DRESSING_ROOM_THEME = "dressingroom/";
    static constexpr auto DIR_COMMENTARY_COSTUMES_ENGLISH = "commentarycostumes/english/";
    static constexpr auto DIR_COMMENTARY_COSTUMES_HINDI = "commentarycostumes/hindi/";
    static constexpr auto DIR_TOSS_PC_COSTUMES = "tosspresentationcostumes/";
    static constexpr auto COSTUME = "gencostume_rh", COSTUME_R = COSTUME,
                          COSTUME_L = "gencostume_lh";
    static constexpr auto COSTUME_BATSMAN_KEEPER_PROPS = "batkeeper_props";
    static constexpr auto COSTUME_PLAYERSKIN = COSTUME_BATSMAN_KEEPER_PROPS;
    static constexpr auto COSTUME_LEGPAD = "legpad", COSTUME_HELMET = "helmet";

    // Jerseys and their colours.
    static const Names _NFT_AllJerseys, _NFT_AllHelmat;
    static constexpr Color COLOR_GREEN = Color::Bytes(23, 145, 18);
    static constexpr Color COLOR_RED = Color::Bytes(198, 50, 27);
    static constexpr Color COLOR_BLUE = Color::Bytes(0, 67, 175);
    static constexpr Color COLOR_ORANGE = Color::Bytes(255, 153, 51);
    static const ColorTable VEK_ColorBasedOnJerseyName;
    static const OrderedMap<Color, std::string> VEK_ColorBasedMaterialPath;
    static const NameTable JerseyCodeBasedOnFlagID;
    /// Of the number on the shirt: by team id, and for the second also by flag id.
    static const ColorTable JerseyTextColors, JerseyTextColors_fyrLive;
    static const ColorTable FYRLIVE_HELMETCOLORCODE, FYRLIVE_NAMENUMBERCOLORCODE;

    static constexpr std::array QUICKMATCH_OVERS{1, 2, 3, 4, 5, 10, 20, 50};
    static constexpr std::array QUICKMATCH_DIFFICULTIES{1, 2, 3};
    static constexpr std::array MULTIPLAYER_OVERS{2};
    static constexpr int MP_NORMAL_TOKENFEE = 1, MP_SPL_TOKENFEE = 2, MP_EXTRA_TOKENFEE = 3;
    static constexpr int LEVEL_UP_POINTS = 350;
    static constexpr int RAIN_WAIT_SECS = 600;
    static constexpr int TOTAL_ENERGY_BARS = 5, ENERGY_REFILL_WAIT_SECS = 1800;
    static constexpr int FREE_COINS = 100000, FREE_TOKENS = 100;
    static constexpr int ADS_TOLERANCE_MATCHCOUNT = 2, WATCH_VIDEO_REWARD_COINS = 500;
    static const NameTable MYCAREER_COUNTRY_NAMES;  ///< From a country's name to its team id.
    static const Names loadingTips;

    // Set by matchmaking and read by the match.
    static inline bool isGamePlay_FTUE = false, isConnectToAI = false, isRematch = false;
    static inline bool isCardPurchaseHappenedBeforeMatch = false;
    static inline AI_DIFFICULTY aI_DIFFICULTY = AI_DIFFICULTY::AI_Random;
    /// This match's bot was told to lose: the guided first match's.
    static inline bool isBotMeantToLose = false;
    static inline int iAIProfilePicID = 0, iAITeamID = 0, friendsUserProfilePicID = 0;
    static inline std::string friendsRoomName;
    static inline FYRLive_MatchMode matchMode = FYRLive_MatchMode::RandomOpponent;
    static inline Vec3 vec_PitchPoint;

    // The last quest's outcome and level (0 to 2), for the stars of the next result screen.
    static inline bool isPlayerWon = false;
    static inline int playerCoinBoxToShow = 0;

    // Set by the graphics quality.
    static inline bool realTimeShadowEnabled = false, fogEnabled = false;
    static inline bool fireworkParticleEnabled = true, AudienceAnimationEnabled = true,
                       ambienceObjEnabled = true, alphaForAudienceEnabled = true,
                       battingParticleEnabled = true, ballTrailEnabled = true,
                       adBoardAnimationEnabled = true, stumpLedEnabled = true;

    // The single-player modes of old. Prices are coins, levels the player's XP level.
    static constexpr std::array
        FORMATS_UNLOCK_COST{0,      0,      350000, 300000, 200000, 300000, 400000, 700000,
                            500000, 250000, 0,      100000, 0,      0,      0,      0,
                            0,      100000, 0,      300000, 0,      0,      0};  ///< At the format
                                                                                 ///< less 1.
    static constexpr int STADIUM_UNLOCK_COST = 50000;
    static constexpr int FIVE_OVERS_UNLOCK_LEVEL = 2, TWO_OVERS_UNLOCK_LEVEL = 4;
    static constexpr int GWK_UNLOCK_LEVEL = 6, KNOCKOUT_CUP_UNLOCK_LEVEL = 9;
    static constexpr int WORLD_CUP_20_UNLOCK_LEVEL = 12, MYCAREER_UNLOCK_LEVEL = 0;
    static constexpr int AUCTION_UNLOCK_LEVEL = 5, NEW_WORLDCUP_50_UNLOCK_LEVEL = 6;

    // Each mode's choices: overs, series lengths, difficulties (from 1) and times of day (keys of
    // `MATCHTIME_NAMES`), and its fees and rewards in coins unless they say tokens.
    static constexpr std::array ODI_TIME{1, 3, 5, 6, 7, 2, 4};
    static constexpr int ODI_MATCH_FEES = 100;
    static constexpr std::array ODI_PITCH_TYPES{1, 2, 3};
    static constexpr std::array TEST_OVERS{15, 30, 60, 90};
    static constexpr std::array TEST_SERIES{1, 3, 5};
    static constexpr std::array TEST_DIFFICULTIES{2, 3};
    static constexpr std::array TEST_TIME{1, 2};
    static constexpr std::array TEST_PITCH_TYPES{2, 3};
    static constexpr int TEST_MATCH_FEES = 500;
    /// The leagues of team types MPL, CSL, ICL and SBL are alike: the last three are played on
    /// these, the first on its own names for the same.
    static constexpr std::array LEAGUE_OVERS{5, 10, 20};
    static constexpr std::array LEAGUE_DIFFICULTIES{2, 3};
    static constexpr std::array LEAGUE_TIME{2, 3, 4};
    static constexpr std::array LEAGUE_REWARD_COINS{10000, 15000, 25000};
    static constexpr int LEAGUE_MATCH_FEES = 250, LEAGUE_TOURNAMENT_FEES = 2000;
    static constexpr auto IPL_OVERS = LEAGUE_OVERS;
    static constexpr auto IPL_DIFFICULTIES = LEAGUE_DIFFICULTIES;
    static constexpr auto IPL_TIME = LEAGUE_TIME;
    static constexpr auto IPL_REWARD_COINS = LEAGUE_REWARD_COINS;
    static constexpr int IPL_MATCH_FEES = LEAGUE_MATCH_FEES,
                         IPL_TOURNAMENT_FEES = LEAGUE_TOURNAMENT_FEES;
    static constexpr std::array CHAMPIONS_LEAGUE_OVERS{5, 10, 20};
    static constexpr std::array CHAMPIONS_LEAGUE_DIFFICULTIES{2, 3};
    static constexpr std::array CHAMPIONS_LEAGUE_TIME{2, 3, 4};
    static constexpr int CHAMPIONS_LEAGUE_MATCH_FEES = 250, CHAMPIONS_LEAGUE_TOURNAMENT_FEES = 2000;
    static constexpr std::array WORLD_CUP_50_OVERS{50};
    static constexpr std::array WORLD_CUP_50_DIFFICULTIES{2, 3};
    static constexpr std::array WORLD_CUP_50_TIME{1, 2, 3, 4};
    static constexpr std::array WORLD_CUP_50_REWARD_COINS{50000};
    static constexpr int WORLD_CUP_50_MATCH_FEES = 1000, WORLD_CUP_50_TOURNAMENT_FEES = 5000;
    static constexpr std::array WORLD_CUP_20_OVERS{20};
    static constexpr std::array WORLD_CUP_20_DIFFICULTIES{2, 3};
    static constexpr std::array WORLD_CUP_20_TIME{2, 3, 4};
    static constexpr std::array WORLD_CUP_20_REWARD_COINS{30000};
    static constexpr int WORLD_CUP_20_MATCH_FEES = 500, WORLD_CUP_20_TOURNAMENT_FEES = 2000;
    static constexpr std::array CHAMPIONS_TROPHY_OVERS{10, 20, 50};
    static constexpr std::array CHAMPIONS_TROPHY_DIFFICULTIES{1, 2, 3};
    static constexpr std::array CHAMPIONS_TROPHY_TIME{1, 2, 3, 4};
    static constexpr int CHAMPIONS_TROPHY_MATCH_FEES = 250, CHAMPIONS_TROPHY_TOURNAMENT_FEES = 2000;
    static constexpr std::array ASIA_CUP_OVERS{5, 10, 20, 50};
    static constexpr std::array ASIA_CUP_DIFFICULTIES{1, 2, 3};
    static constexpr std::array ASIA_CUP_TIME{1, 2, 3, 4};
    static constexpr std::array ASIA_CUP_REWARD_COINS{7500, 10000, 15000, 25000};
    static constexpr int ASIA_CUP_MATCH_FEES = 250, ASIA_CUP_TOURNAMENT_FEES = 2000;
    static constexpr std::array KNOCKOUT_CUP_OVERS{2, 5, 10, 15, 20, 50};
    static constexpr std::array KNOCKOUT_CUP_DIFFICULTIES{1, 2, 3};
    static constexpr std::array KNOCKOUT_CUP_TIME{1, 2, 3, 4};
    static constexpr int KNOCKOUT_CUP_MATCH_FEES = 250, KNOCKOUT_CUP_TOURNAMENT_FEES = 2000;
    static constexpr std::array SUPER_OVER_OVERS{1};
    static constexpr std::array SUPER_OVER_DIFFICULTIES{3};
    static constexpr std::array SUPER_OVER_TIME{2, 3, 4};
    static constexpr int SUPER_OVER_MATCH_FEES = 250;
    static constexpr std::array WORLD_TOUR_DIFFICULTIES{2, 3};
    static constexpr int WORLD_TOUR_TOURNAMENT_FEES = 10000;
    static constexpr std::array WORLD_TOUR_ODI_OVERS{10, 50};
    static constexpr std::array WORLD_TOUR_ODI_SERIES{1, 3, 5};
    static constexpr std::array WORLD_TOUR_ODI_TIME{1, 2, 3, 4};
    static constexpr int WORLD_TOUR_ODI_MATCH_FEES = 1000;
    static constexpr std::array WORLD_TOUR_TEST_OVERS{15, 30, 90};
    static constexpr std::array WORLD_TOUR_TEST_SERIES{1, 3, 5};
    static constexpr std::array WORLD_TOUR_TEST_TIME{1};
    static constexpr int WORLD_TOUR_TEST_MATCH_FEES = 5000;
    static constexpr std::array WORLD_TOUR_T20_OVERS{5, 20};
    static constexpr std::array WORLD_TOUR_T20_SERIES{1, 2};
    static constexpr std::array WORLD_TOUR_T20_TIME{2, 3, 4};
    static constexpr int WORLD_TOUR_T20_MATCH_FEES = 2500;
    static constexpr std::array GWK_OVERS{5, 10, 20};
    static constexpr std::array GWK_DIFFICULTIES{2, 3};
    static constexpr std::array GWK_TIME{1, 2, 3, 4};
    static constexpr std::array GWK_REWARD_COINS{10000, 15000, 25000};
    static constexpr std::array ODI_SERIES_OVERS{50};
    static constexpr std::array ODI_SERIES_MATCHES{3, 5};
    static constexpr std::array ODI_SERIES_DIFFICULTIES{2, 3};
    static constexpr std::array ODI_SERIES_REWARD_COINS{30000, 50000};
    static constexpr std::array AUCTION_OVERS{20};
    static constexpr std::array AUCTION_DIFFICULTIES{2, 3};
    static constexpr int AUCTION_REWARD_TOKENS = 50;
    static constexpr std::array NEWWORLDCUP50_OVERS{50};
    static constexpr std::array NEWWORLDCUP50_DIFFICULTIES{1, 2, 3};
    static constexpr std::array NEWWORLDCUP50_TIME{1, 2, 3, 4};
    static constexpr int NEWWORLDCUP50_TOURNAMENT_FEES = 10, NEWWORLDCUP50_REWARD_TOKENS = 50;
    static constexpr std::array MYCAREER_TIME{1, 2};
    static const Names ASIA_CUPMatchTeamTypes, NEWWORLDCUP50_MatchTeamTypes,
        WORLD_CUP_50MatchTeamTypes, WORLD_CUP_20MatchTeamTypes, GWKMatchTeamTypes,
        MPLMatchTeamTypes, CSLMatchTeamTypes, ICLMatchTeamTypes, SBLMatchTeamTypes,
        DressingRoomTeamTypes;

    // Coins of a match of old.
    static constexpr int AUTOSCORE_PER_BALL_COINS = 20, MATCH_WINNING_REWARD_PER_BALL = 10;
    static constexpr int MATCH_REWARD_FOR_FOUR = 2, MATCH_REWARD_FOR_SIXER = 3;
    static constexpr int CHALLENGE_COINS_REWARD = 10, MYCAREER_COINS_REWARD = 10;

    // Trophies, as resources below `DIR_TROPHIES`.
    static constexpr auto DIR_TROPHIES = "trophies/";
    static constexpr auto CUP_WC = "wc_cup", CUP_WCT20 = "wct20_cup",
                          CUP_CHAMPIONS_LEAGUE = "champleague_cup", CUP_KNOCKOUT = "knockout_cup",
                          CUP_GWK = "gwk_cup", CUP_ASIA = "asia_cup", CUP_STREET = "street_cup",
                          CUP_SCHOOL = "school_cup", CUP_CLUB = "club_cup", CUP_U19WC = "u19wc_cup",
                          CUP_NATIONAL = "national_cup", CUP_TEAMA = CUP_KNOCKOUT,
                          CUP_MPL = "mpl_cup", CUP_CSL = "csl_cup", CUP_ICL = "icl_cup",
                          CUP_SBL = "sbl_cup";

    // The career: its stored settings (each key is its own name), stages and tables.
    static constexpr auto S_MYCAREER_PLAYER_ID = "S_MYCAREER_PLAYER_ID",
                          S_MYCAREER_NAME = "S_MYCAREER_NAME",
                          S_MYCAREER_JNAME = "S_MYCAREER_JNAME",
                          S_MYCAREER_JNUM = "S_MYCAREER_JNUM", S_MYCAREER_ROLE = "S_MYCAREER_ROLE",
                          S_MYCAREER_BATTINGSTYLE = "S_MYCAREER_BATTINGSTYLE",
                          S_MYCAREER_BATTINGPOS = "S_MYCAREER_BATTINGPOS",
                          S_MYCAREER_MATCHTYPE = "S_MYCAREER_MATCHTYPE",
                          S_MYCAREER_CAPTAIN = "S_MYCAREER_CAPTAIN",
                          S_MYCAREER_LASTUNLOCKED_CHAPTER_ID = "S_MYCAREER_LASTUNLOCKED_CHAPTER_ID",
                          S_MYCAREER_LASTUNLOCKED_CHALLENGE_ID =
                              "S_MYCAREER_LASTUNLOCKED_CHALLENGE_ID",
                          PREFS_CUR_MYCAREER_CHAPTER_ID = "PREFS_CUR_MYCAREER_CHAPTER_ID",
                          PREFS_CUR_MYCAREER_CHALLENGE_ID = "PREFS_CUR_MYCAREER_CHALLENGE_ID",
                          S_MYCAREER_RUNS_SCORED = "S_MYCAREER_RUNS_SCORED",
                          S_MYCAREER_BALLS_FACED = "S_MYCAREER_BALLS_FACED",
                          S_MYCAREER_FOURS = "S_MYCAREER_FOURS",
                          S_MYCAREER_SIXERS = "S_MYCAREER_SIXERS",
                          S_MYCAREER_FIFTIES = "S_MYCAREER_FIFTIES",
                          S_MYCAREER_HUNDREDS = "S_MYCAREER_HUNDREDS",
                          S_MYCAREER_ODIHIGHSCORE = "S_MYCAREER_ODIHIGHSCORE",
                          S_MYCAREER_MOMAWARDS = "S_MYCAREER_MOMAWARDS",
                          S_MYCAREER_GAVEUP_CAPTAIN = "S_MYCAREER_GAVEUP_CAPTAIN",
                          S_MYCAREER_RETIRED = "S_MYCAREER_RETIRED";
    static constexpr int AGE_RETIREMENT = 36, AGE_FORCED_RETIREMENT = 38;
    static constexpr int MYCAREER_GAVEUP_CAPTAIN = 1, MYCAREER_RETIRED = 2;
    static constexpr int MYCAREER_PLAYER_ID = 999, MYCAREER_INIT_BATTING_SKILL = 51;
    static constexpr int MYCAREER_INIT_BATSMAN_BOWLING_SKILL = 10,
                         MYCAREER_INIT_ARBATSMAN_BOWLING_SKILL = 55;
    static const Names MY_CAREER_GENDER, MY_CAREER_ROLES, MY_CAREER_BATTINGSTYLES,
        MY_CAREER_BOWLINGSTYLES, MY_CAREER_BATTINGPOS_NAMES, MY_CAREER_BATTINGBEHAVIOURS,
        MY_CAREER_BOWLINGTYPES, MY_CAREER_LEADERBOARD_DATA;
    static constexpr std::array MY_CAREER_BATTINGPOS{1, 3, 5};
    static const Names MYCAREER_STAGE_BASIC_CYCLE, MYCAREER_STAGE_REPEATING_CYCLE;
    /// By stage key.
    static const NameTable MY_CAREER_STAGES, MY_CAREER_STAGE_TEAMTYPES, MY_CAREER_STAGE_OVERS,
        MY_CAREER_STAGE_MATCHTYPES, MY_CAREER_STAGE_OBJECTIVES, MY_CAREER_STAGE_OBJECTIVES_NEW,
        MY_CAREER_STAGE_FEEDBACK_CHARS, MY_CAREER_STAGE_FAMILY_CHARS,
        MYCAREER_STAGE_BASIC_CYCLE_FORUI;
    static const OrderedMap<std::string, int> MY_CAREER_STAGE_DIFFICULTIES;
    static constexpr std::array MYCAREER_AGES{16, 16, 17, 17, 17, 17, 18, 18, 19, 20, 21,
                                              22, 23, 24, 24, 25, 25, 26, 26, 27, 28, 29};
    static const Names MYCAREER_STAGE_NAMES, MYCAREER_COUNTRIES;
    static const NameTable MYCAREER_MATCHTYPES_NAMES, MYCAREER_TEAMS, MYCAREER_EXTRA_MATCHTYPES,
        MYCAREER_STADIUMS, FYR_MYCAREER_CHAPTER_NAMES;
    static constexpr std::array FYR_MYCAREER_CHAPTER_CHALLENGS_COUNT{
        2, 2, 2, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    /// The key of a career's stage, counted from 1.
    static std::string CareerStage(int stage);

    /// The stored match format.
    static int MatchFormat();
    /// A stored value that is used to count, index or scale with, as the set-up screens read it:
    /// one outside `lowest` to `highest`, which only a damaged or hand-edited settings file gives,
    /// is logged and reads as `fallback`. So is a value that is missing.
    static int StoredInRange(std::string_view key, int fallback, int lowest, int highest);
    static float StoredInRange(std::string_view key, float fallback, float lowest, float highest);
    /// The stored choices of a match's set-up, in the same way. One that no file holds (never
    /// chosen, or dropped when the settings were read) or that cannot be read (outside its range,
    /// or of another kind) is the one default below for every reader, so that the screens, the
    /// batting tables and the match always play the same difficulty and length. Each is the one
    /// that the set-up screens offer first: MEDIUM, and 2 overs.
    /// A difficulty, 1 to the count of `DIFFICULTY_NAMES`.
    static int StoredDifficulty();
    static constexpr int kDefaultDifficulty = QUICKMATCH_DIFFICULTIES[1];
    /// A match's overs, 1 to `kMostOvers`.
    static int StoredOvers();
    static constexpr int kDefaultOvers = QUICKMATCH_OVERS[1];
    /// The longest match that any mode offers.
    static constexpr int kMostOvers = 90;
    /// The folder of the helmet and pads that go with a jersey, such as "Props/Blue/".
    static std::string PropsFolder(std::string_view jerseyName);
    static std::string GetRandomJerseyId();
    /// 0 for an unknown helmet.
    static int getHelmetID(std::string_view helmetName);
    /// -1 for an unknown style.
    static int getHairStyleID(std::string_view style);
    static int getFaceStyleID(std::string_view style);
    /// A rematch always starts from a close loss for the bot, whatever is asked for.
    static void SetAIDifficulty(AI_DIFFICULTY difficulty);
};

}  // namespace game
