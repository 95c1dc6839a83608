/*
 * Lists the store's offers as plain records, which ORVA_ConfigData holds in one vector per kind.
 */
#pragma once

#include "game/cards/records/card.h"

// The store's offers as the configuration lists them.
namespace game {

struct CoinsStoreData {
    int coinCount = 0, cashNeeded = 0, extraPercentage = 0;

    REFLECT(CoinsStoreData, coinCount, cashNeeded, extraPercentage);
};

struct CashStoreData {
    int cashCount = 0, extraPercentage = 0;

    REFLECT(CashStoreData, cashCount, extraPercentage);
};

struct SingleStoreCardData {
    // The braces give the enumerator whose value is 0, whichever that is in CardType.
    CardType cardType = {};
    std::string Id;
    bool isVideoUnlock = false;
    int watchVideoUnlockCount = 0, cashRequired = 0;

    REFLECT(SingleStoreCardData, cardType, Id, isVideoUnlock, watchVideoUnlockCount, cashRequired);
};

struct KitbagStoreData {
    std::string kitbagId;
    int orignalPrice = 0, finalePrice = 0;
    // Both prices are ints whichever way this flag is set, so neither can hold a fraction.
    bool is_Prize_In_RealMoney = false;

    REFLECT(KitbagStoreData, kitbagId, orignalPrice, finalePrice, is_Prize_In_RealMoney);
};

}  // namespace game
