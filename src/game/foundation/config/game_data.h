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

    // Set by the graphics quality.
    static inline bool realTimeShadowEnabled = false, fogEnabled = false;
    static inline bool fireworkParticleEnabled = true, AudienceAnimationEnabled = true,
                       ambienceObjEnabled = true, alphaForAudienceEnabled = true,
                       battingParticleEnabled = true, ballTrailEnabled = true,
                       adBoardAnimationEnabled = true, stumpLedEnabled = true;

    /// The stored match format.
    static int MatchFormat();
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
