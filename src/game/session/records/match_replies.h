/*
 * Holds the result of a match after a score upload, along with the details of a private room and a
 * record of a request with its response and error. GameResult is the centre: it nests one record
 * per subject, so that the scores, the price and the wallet each sit under their own key. The
 * records are data only; nothing here adds up the parts or checks them against each other.
 */
#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "game/prelude.h"
#include "game/session/records/orva_user_data.h"
#include "protocol/run_counts.h"

namespace game {

struct GameResultUserData : protocol::RunCounts {
    int points = 0;
    int score = 0;
    bool win_status = false;
    int wicket_taken = 0;
    float coins_per_run = 0;
    int avg_score = 0;
    int current_vrd_xps = 0;
    int vrd_level = 0;
    bool levelUpKitbag = false;

    REFLECT_DERIVED(GameResultUserData, protocol::RunCounts, points, score, win_status,
                    wicket_taken, coins_per_run, avg_score, current_vrd_xps, vrd_level,
                    levelUpKitbag);
};

struct GameResultPotScoData {
    int points = 0;
    int mmr_points = 0;
    int totalMatchConnected = 0;

    REFLECT(GameResultPotScoData, points, mmr_points, totalMatchConnected);
};

// A record of one field because the data nests it: GameResult reaches the value as
// getMatchCoin.vorlin_points.
struct GameResultMatchCoins {
    float vorlin_points = 0;

    REFLECT(GameResultMatchCoins, vorlin_points);
};

struct UserPriceData {
    int paidAmount = 0;
    float price = 0;
    float winning_amount = 0;

    REFLECT(UserPriceData, paidAmount, price, winning_amount);
};

/// Whether the match dropped a kit bag, and its kind.
struct KitBagData {
    bool status = false;
    int kitbagType = 0;

    REFLECT(KitBagData, status, kitbagType);
};

/// The answer to a score upload.
struct GameResult {
    GameResultUserData userScoreData;
    GameResultPotScoData userPotScoreData;
    GameResultMatchCoins getMatchCoin;
    UserPriceData userPriceData;
    NonvrdWallet nonVrdWallet;
    KitBagData kitBagData;
    int userMmr = 0;
    int user2xPowerUp = 0;

    REFLECT(GameResult, userScoreData, userPotScoreData, getMatchCoin, userPriceData, nonVrdWallet,
            kitBagData, userMmr, user2xPowerUp);
};

struct UserDetails {
    std::string nickName;

    REFLECT(UserDetails, nickName);
};

/// A private room and its creator.
struct OneVsOneRoomDetails {
    UserDetails userDetails;
    // Text in this record, whereas UserPriceData::paidAmount is an int; comparing the two needs a
    // conversion.
    std::string paidAmount;
    std::string overs;

    REFLECT(OneVsOneRoomDetails, userDetails, paidAmount, overs);
};

struct FailOverData {
    std::string gameId;
    // Request and response are kept as strings, so any structure inside them is not unpacked into
    // records at this level.
    std::string reqData;
    std::string resdata;
    std::string encyptedResData;
    std::string requestUrl;
    std::string error;
    std::string _id;

    REFLECT(FailOverData, gameId, reqData, resdata, encyptedResData, requestUrl, error, _id);
};

}  // namespace game
