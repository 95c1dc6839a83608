#pragma once

#include "game/batting/outcome/player_output_matrix.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/cards/records/player_card.h"
#include "game/multiplayer/records/room_records.h"
#include "game/session/records/store_packs.h"
#include "game/session/records/version_control.h"

namespace game {

/// The values of every bat of one category and type.
struct BatConfig {
    std::string categories;
    int powerup = 0;
    int outValue = 0;  ///< Runs booked for a dismissal; negative takes runs away.
    int swipeAngleDeviationRange = 0;
    std::string type;
    int maxSixDistance = 0, minSixDistance = 0;

    REFLECT(BatConfig, categories, powerup, outValue, swipeAngleDeviationRange, type,
            maxSixDistance, minSixDistance);
};

struct FtueRewardsData {
    std::string _id;
    int coins = 0, cash = 0;

    REFLECT(FtueRewardsData, _id, coins, cash);
};

struct LevelUpRewards {
    std::string _id;
    int coinCount = 0, cashCount = 0;
    std::string vrdkitbagId, nonvrdkitbagId;

    REFLECT(LevelUpRewards, _id, coinCount, cashCount, vrdkitbagId, nonvrdkitbagId);
};

struct LevelUpData {
    std::vector<int> levelUpXps;  ///< The XP that leaves each level.
    std::vector<LevelUpRewards> unlockedItems;

    REFLECT(LevelUpData, levelUpXps, unlockedItems);
};

/// Index 0 is the step up from the grade's first level.
struct ORVA_PlayerCardUpgradeData {
    std::vector<int> cardsForNextLevelUpgrade, coinsForNextLevelUpgrade;

    REFLECT(ORVA_PlayerCardUpgradeData, cardsForNextLevelUpgrade, coinsForNextLevelUpgrade);
};

struct PlayerCardUpgradeData {
    ORVA_PlayerCardUpgradeData ROOKIE, RARE, EPIC, LEGEND;

    REFLECT(PlayerCardUpgradeData, ROOKIE, RARE, EPIC, LEGEND);
};

struct TournamentPointsConfig {
    int ones = 0, fours = 0, six = 0, wicket = 0, reward_board = 0, victory = 0;
    int dlVictory = 0;  ///< For a win under the rain rule.

    REFLECT(TournamentPointsConfig, ones, fours, six, wicket, reward_board, victory, dlVictory);
};

struct XPMMRConfig {
    int mmr_default = 0, mmr_lose = 0, mmr_win = 0, xp_lose = 0, xp_win = 0;

    REFLECT(XPMMRConfig, mmr_default, mmr_lose, mmr_win, xp_lose, xp_win);
};

struct WorldCupDifficultyDetails {
    std::string _id, title, type;
    int wickets = 0, entryFee = 0, simFee = 0, restartFee = 0;
    int firstPrice = 0, secondPrice = 0, thirdPrice = 0;
    std::string leaguesData;

    REFLECT(WorldCupDifficultyDetails, _id, title, type, wickets, entryFee, simFee, restartFee,
            firstPrice, secondPrice, thirdPrice, leaguesData);
};

struct HelpContent {
    std::string title, url;

    REFLECT(HelpContent, title, url);
};

struct MatchTimingFactor {
    float mediumTiming = 0.35f, hardTiming = 0.25f, veryHardTiming = 0.2f;

    REFLECT(MatchTimingFactor, mediumTiming, hardTiming, veryHardTiming);
};

/// What one level of a card of each grade adds to a team's strength.
struct TeamStrengthMultiplayer {
    float Rookie = 0, Rare = 0, Epic = 0, Legend = 0;

    REFLECT(TeamStrengthMultiplayer, Rookie, Rare, Epic, Legend);
};

/// The tuning that the server hands out after login. The field names are its keys.
struct ORVA_ConfigData {
    /// A stroke's timing grade is the index of the first of these six above the ball's position.
    std::vector<float> battingTimingFactor;
    int wicketRun = 0;                ///< Runs booked for a dismissal in a stadium match.
    PlayerOutputMatrix outputMatrix;  ///< The World Cup's; a pot brings its own.
    std::vector<BatConfig> batConfig;
    std::vector<PlayerCard> vrdPlayerCards, nonVrdPlayerCards;
    ORVA_RoomsData allRoomsData;
    FtueRewardsData ftueKitBagReward;
    LevelUpData levelUpConfig;
    PlayerCardUpgradeData playerCardUpgradeData, nonVrdplayerCardUpgradeData;
    std::vector<CoinsStoreData> coinsStorePack;
    std::vector<CashStoreData> cashStorePack;
    std::vector<SingleStoreCardData> storeCardsPack;
    std::vector<KitbagStoreData> storeKitbagPack;
    std::vector<ORVA_DropConfig> kitbagDropConfig;
    TournamentPointsConfig tournamentPoints;
    XPMMRConfig xp_mmr_config;
    Version version;
    std::vector<WorldCupDifficultyDetails> cricketLeagues;
    VersionControl versionControl;
    std::vector<HelpContent> cmsPages;
    std::vector<MatchMakingControllerV1> matchMakingController_v1;
    MatchTimingFactor matchTimingFactor;
    int enableBotApi = 0;
    std::vector<ORVA_KitBag> kitbagConfigs;
    std::string marketplace_nft_url, application_game_url;
    TeamStrengthMultiplayer teamStrengthMultiplayer;
    std::vector<std::string> tips, randomName;

    REFLECT(ORVA_ConfigData, battingTimingFactor, wicketRun, outputMatrix, batConfig,
            vrdPlayerCards, nonVrdPlayerCards, allRoomsData, ftueKitBagReward, levelUpConfig,
            playerCardUpgradeData, nonVrdplayerCardUpgradeData, coinsStorePack, cashStorePack,
            storeCardsPack, storeKitbagPack, kitbagDropConfig, tournamentPoints, xp_mmr_config,
            version, cricketLeagues, versionControl, cmsPages, matchMakingController_v1,
            matchTimingFactor, enableBotApi, kitbagConfigs, marketplace_nft_url,
            application_game_url, teamStrengthMultiplayer, tips, randomName);
};

}  // namespace game
