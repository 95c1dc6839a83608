/*
 * Gives the records of the balances and of the home screen's badges and banners, matched to JSON
 * by the member names in the REFLECT lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "game/prelude.h"

namespace game {

struct Balance {
    // The amounts are texts and empty by default, so a reader must convert them and handle an
    // empty one.
    std::string vorlin_point_balance;
    std::string DOGE_balance;
    std::string usd_balance;

    REFLECT(Balance, vorlin_point_balance, DOGE_balance, usd_balance);
};

/// One banner of the home screen.
struct PopupDetails {
    std::string _id;
    std::string image;
    std::string title;
    std::string redirectUrl;
    bool isShown = false;

    REFLECT(PopupDetails, _id, image, title, redirectUrl, isShown);
};

/// The home screen's badges. Read it leniently.
struct IndicatorStatus {
    int isPendingNotifications = 0;
    bool isPendingMissions = false;
    bool isPendingRewards = false;
    bool isPendingSpin = false;
    // These four flags are texts, unlike the bools above: one that holds "false" is still not
    // empty, so compare its words.
    std::string isPendingFreeKitBag;
    std::string isPendingClaimedSpin;
    std::string isPendingContinousRewards;
    std::string isPendingDailyObjectives;
    std::vector<PopupDetails> banners;

    REFLECT(IndicatorStatus, isPendingNotifications, isPendingMissions, isPendingRewards,
            isPendingSpin, isPendingFreeKitBag, isPendingClaimedSpin, isPendingContinousRewards,
            isPendingDailyObjectives, banners);
};

}  // namespace game
