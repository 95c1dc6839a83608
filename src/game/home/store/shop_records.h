#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// Something that the store grants or takes.
struct ShopRewardId {
    std::string _id, name;
    std::string uniqueName;  ///< "VEKCOINS", "VEKGEMS" and so on, in any case.

    REFLECT(ShopRewardId, _id, name, uniqueName);
};

/// An item of the store, or a reward of the free kit pack.
struct ShopItemsResponse {
    std::string _id, category, name;
    ShopRewardId rewardId;
    int rewardQuantity = 0;
    ShopRewardId payableType;
    int payableQuantity = 0;

    REFLECT(ShopItemsResponse, _id, category, name, rewardId, rewardQuantity, payableType,
            payableQuantity);
};

}  // namespace game
