/*
 * Holds the replies for the home screen, the user's pot winnings page by page, and an activation
 * code. The winnings reuse SinglePotWin and the home screen reuses NonvrdWallet, both from the
 * user's record, so changes to those types show up here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "game/prelude.h"
#include "game/session/records/orva_user_data.h"
#include "game/tournaments/records/tournament.h"

namespace game {

/// One page of the user's winnings.
struct MyWinnings {
    std::vector<SinglePotWin> myPotWinings;
    int myPotWiningsCount = 0;
    int limit = 0;
    int page = 0;
    int totalPages = 0;
    int pagingCounter = 0;
    bool hasPrevPage = false;
    bool hasNextPage = false;
    // Text, while nextPage is an int, so the two can't be handled alike.
    std::string prevPage;
    int nextPage = 0;
    std::string nextUrl;
    std::string previousUrl;

    REFLECT(MyWinnings, myPotWinings, myPotWiningsCount, limit, page, totalPages, pagingCounter,
            hasPrevPage, hasNextPage, prevPage, nextPage, nextUrl, previousUrl);
};

struct ActivationCode {
    std::string code;

    REFLECT(ActivationCode, code);
};

/// A tournament that the server leaves out has an empty `_id`.
struct HomeScreenData {
    // The four tournaments are plain members, not optionals, so check _id for emptiness before
    // using one.
    Tournament vrdPotDetail;
    Tournament nonVrdPotDetail;
    Tournament oneNftPotDetail;
    Tournament couponEntryPass;
    float teamStrength = 0;
    bool isInterested = false;
    int interesetedMaxSlots = 0;
    int interesetedAvailableSlots = 0;
    NonvrdWallet nonVrdWallet;
    bool isPendingNotification = false;

    REFLECT(HomeScreenData, vrdPotDetail, nonVrdPotDetail, oneNftPotDetail, couponEntryPass,
            teamStrength, isInterested, interesetedMaxSlots, interesetedAvailableSlots,
            nonVrdWallet, isPendingNotification);
};

}  // namespace game
