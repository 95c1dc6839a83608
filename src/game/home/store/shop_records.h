#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Something that the store grants or takes.
struct ShopRewardId {
    std::string _id, name;
    std::string uniqueName;  ///< "VEKCOINS", "VEKGEMS" and so on, in any case.

    REFLECT(ShopRewardId, _id, name, uniqueName);
};

/// The cricketer that a card item grants.
struct ShopPlayerId {
    std::string unique_id, image;
    bool isNewCard = false;
    int cardLevel = 0;

    REFLECT(ShopPlayerId, unique_id, image, isNewCard, cardLevel);
};

/// An item of the store, or a reward of the free kit pack.
struct ShopItemsResponse {
    std::string _id, category, name;
    ShopRewardId rewardId;
    int rewardQuantity = 0;
    ShopRewardId payableType;
    int payableQuantity = 0;
    ShopPlayerId playerId;

    REFLECT(ShopItemsResponse, _id, category, name, rewardId, rewardQuantity, payableType,
            payableQuantity, playerId);
};

struct ShopResponseData {
    std::vector<ShopItemsResponse> offers, cards, coins, gems;
    /// Of all free offers; empty while they can be claimed.
    std::string nextClaimTime;

    REFLECT(ShopResponseData, offers, cards, coins, gems, nextClaimTime);
};

/// The sections of the store. `Free` is that of the free offers.
enum class ShopCategory { Offers, Cards, Coins, Gems, Free };

enum class ShopLayout { GridLayoutCards, HorizontalLayoutCards };

}  // namespace game
