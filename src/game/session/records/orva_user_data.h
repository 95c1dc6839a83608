/*
 * Holds the signed-in user's account, cards, wallets and statistics as one record, plus smaller
 * records nested in it. Through REFLECT the field names become the keys of the data, so renaming a
 * member changes what is read and written. The tradeable side and the free side keep separate
 * teams, experience and match figures, told apart by prefixes such as vrd_ and nonVrd. Some of the
 * nested types also serve in other replies, so a change to them reaches beyond the user record.
 */
#pragma once

#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/cards/records/save_card_data.h"

namespace game {

// Also the wallet type of GameResult and HomeScreenData, which lets a balance from either replace
// the user's wallet in one assignment.
struct NonvrdWallet {
    int coins = 0, gems = 0;

    REFLECT(NonvrdWallet, coins, gems);
};

struct NonVrdStats {
    int totalMatches = 0, totalRuns = 0, totalSixes = 0, totalFours = 0, totalWickets = 0;
    // wins and the totalWins below are separate keys; nothing here keeps them equal, nor derives
    // totalMatches from wins and losses.
    int wins = 0, currentStreak = 0, highestStreak = 0, xps = 0, mmr = 0, bestScore = 0, level = 0;
    bool levelUpKitbag = false;
    std::string _id;
    int totalLoses = 0, totalWins = 0;

    REFLECT(NonVrdStats, totalMatches, totalRuns, totalSixes, totalFours, totalWickets, wins,
            currentStreak, highestStreak, xps, mmr, bestScore, level, levelUpKitbag, _id,
            totalLoses, totalWins);
};

struct MyWinningPotDetails {
    bool digital_coin = false;
    std::string name;

    REFLECT(MyWinningPotDetails, digital_coin, name);
};

// One entry of ORVA_UserData::potWinnings and also of a MyWinnings page, so both lists can share
// code.
struct SinglePotWin {
    int sno = 0;
    std::string pot_id, pot_name, opponentName;
    int position = 0, coins = 0;
    std::string botName;
    int points = 0;
    std::string created_at;
    // A single record despite the plural name.
    MyWinningPotDetails pots;

    REFLECT(SinglePotWin, sno, pot_id, pot_name, opponentName, position, coins, botName, points,
            created_at, pots);
};

struct VrdUpgradableCards {
    bool nftOwned = false;
    std::string playerId;
    int cardsLeft = 0;

    REFLECT(VrdUpgradableCards, nftOwned, playerId, cardsLeft);
};

/// The signed-in user. The field names are the server's keys.
struct ORVA_UserData {
    std::string _id, harlowen_id, device_token, harlowen_jwt_token, nickName, flagId;
    // A number here, but text in LeaderBoardPlayerProfileInfo and UserId, so moving it between
    // them takes a conversion.
    int selectedAvatarProfilePic = 0;
    std::string email;
    std::string usertype;  ///< "email" for a registered account; anything else is a guest.
    std::string startingHelmet, startingJersey, startingBat;
    int nonvrd_coins = 0, nonvrd_cash = 0;  ///< The wallet in use is `nonVrdWallet`.
    int temp_nvrd_xps = 0, current_nvrd_xps = 0, nvrd_level = 0;
    bool level_up_kitbag = false;

    // The card list and the team hold their own SaveCardData values, so changing a card in one
    // leaves the other as it was.
    std::vector<SaveCardData> vrd_allCardsData, vrd_myTeamData;
    BatCardData vrd_myTeamBatData;
    std::vector<VrdUpgradableCards> vrdUpgradables;
    std::vector<SaveCardData> freevrd_allCardsData;
    std::vector<BatCardData> vrd_allBatsData;
    float UTcoins = 0;
    int temp_vrd_xps = 0, current_vrd_xps = 0, vrd_level = 0;

    std::string freeKitOpeningTime;
    // Empty means that there is no kit bag data at all, which differs from a present record with
    // default values; test it before use.
    std::optional<UserKitBagData> kitBagData;
    std::string isNoAds;
    std::vector<SinglePotWin> potWinnings;

    int totalMatches = 0, totalWins = 0, totalCoinsEarned = 0, highestStreak = 0, currentStreak = 0;
    int bestScore = 0, totalRuns = 0, totalSixes = 0, totalFours = 0, totalWickets = 0;
    int vrd_matches = 0, vrd_wins = 0, vrd_totalstreak = 0, vrd_highestStreak = 0,
        vrd_currentStreak = 0;
    int vrd_bestScore = 0, vrd_totalRuns = 0, vrd_totalSixes = 0, vrd_totalFours = 0,
        vrd_totalWickets = 0;
    int card_count = 0, bat_count = 0;
    float win_percentage = 0;

    bool isFtueComplete = false, is_VRD_WelcomeKit_Opened = false,
         is_NVRD_WelcomeKit_Opened = false;
    // Three numbered members rather than a vector, each with a key of its own; a further card
    // would need a new member.
    int current_WatchedVideo_For_StoreCard_1 = 0, current_WatchedVideo_For_StoreCard_2 = 0,
        current_WatchedVideo_For_StoreCard_3 = 0;
    int curernt_Store_CashCard_Index_1 = 0, curernt_Store_CashCard_Index_2 = 0,
        curernt_Store_CashCard_Index_3 = 0;

    std::vector<SaveCardData> nonvrd_allCardsData, nonVrdTeam;
    NonvrdWallet nonVrdWallet;
    NonVrdStats nonVrdStats;
    // Separate from nonVrdStats.mmr; setting one does not change the other.
    int nonVrdMmr = 0;
    int nonVrd2xPowerup = 0;  ///< Double-run power-ups left.
    std::string userNameUpdatedAt;

    /// The highest `category` in the tradeable team; 0 for an empty one.
    int GetMyTeamMaxPlayerCardCategory() const;

    // Lists every data member declared above. A new one has to be added here too, or reflecting
    // code such as the JSON reader passes over it.
    REFLECT(ORVA_UserData, _id, harlowen_id, device_token, harlowen_jwt_token, nickName, flagId,
            selectedAvatarProfilePic, email, usertype, startingHelmet, startingJersey, startingBat,
            nonvrd_coins, nonvrd_cash, temp_nvrd_xps, current_nvrd_xps, nvrd_level, level_up_kitbag,
            vrd_allCardsData, vrd_myTeamData, vrd_myTeamBatData, vrdUpgradables,
            freevrd_allCardsData, vrd_allBatsData, UTcoins, temp_vrd_xps, current_vrd_xps,
            vrd_level, freeKitOpeningTime, kitBagData, isNoAds, potWinnings, totalMatches,
            totalWins, totalCoinsEarned, highestStreak, currentStreak, bestScore, totalRuns,
            totalSixes, totalFours, totalWickets, vrd_matches, vrd_wins, vrd_totalstreak,
            vrd_highestStreak, vrd_currentStreak, vrd_bestScore, vrd_totalRuns, vrd_totalSixes,
            vrd_totalFours, vrd_totalWickets, card_count, bat_count, win_percentage, isFtueComplete,
            is_VRD_WelcomeKit_Opened, is_NVRD_WelcomeKit_Opened,
            current_WatchedVideo_For_StoreCard_1, current_WatchedVideo_For_StoreCard_2,
            current_WatchedVideo_For_StoreCard_3, curernt_Store_CashCard_Index_1,
            curernt_Store_CashCard_Index_2, curernt_Store_CashCard_Index_3, nonvrd_allCardsData,
            nonVrdTeam, nonVrdWallet, nonVrdStats, nonVrdMmr, nonVrd2xPowerup, userNameUpdatedAt);
};

}  // namespace game
