#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "game/cards/records/available_card.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/home/store/shop_records.h"

namespace game {

/// A won kit bag that waits in one of the free side's slots.
struct KitbagSlot {
    std::string _id;
    int kitbagType = 1;         ///< 1 Rookie to 4 Legend.
    std::string kitbagId;       ///< Empty for a slot without a bag.
    std::string unlockNowType;  ///< "VEKCOINS" in any case, or else gems.
    int unlockTimeInSecs = 0, unlockNowAmount = 0;
    CardQuantity cardQuantity;
    bool isTimerStarted = false;
    DateTime unlocksAt;

    /// Indexes the art; a type that is unknown looks like the nearest one.
    int Grade() const { return std::clamp(kitbagType - 1, 0, 3); }
    bool CostsCoins() const { return text::EqualsIgnoringCase(unlockNowType, "VEKCOINS"); }

    REFLECT(KitbagSlot, _id, kitbagType, kitbagId, unlockNowType, unlockTimeInSecs, unlockNowAmount,
            cardQuantity, isTimerStarted, unlocksAt);
};

/// The reply of `GetAvailableKitbags`.
struct KitbagSlotsResponseData {
    bool isFilled = false;  ///< A bag won now would have no slot.
    std::vector<KitbagSlot> slotDetails;

    REFLECT(KitbagSlotsResponseData, isFilled, slotDetails);
};

/// The reply of `ClaimKitBag`.
struct KitbagAvailableCardResponseData {
    bool isTimerStarted = false;
    /// Absent unless the bag was opened.
    std::optional<std::vector<AvailableCard>> availableCards;
    DateTime unlocksAt;

    REFLECT(KitbagAvailableCardResponseData, isTimerStarted, availableCards, unlocksAt);
};

/// The reply of `ClaimFreeKitPack`.
struct FreeKitPackResponse {
    std::vector<ShopItemsResponse> freeKitBagRewards;
    std::vector<AvailableCard> freeKitBagCards;
    std::string nextClaimTime;

    REFLECT(FreeKitPackResponse, freeKitBagRewards, freeKitBagCards, nextClaimTime);
};

}  // namespace game
