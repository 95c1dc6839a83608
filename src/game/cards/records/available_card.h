#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// One item granted by a kit bag, the store or a reward.
struct AvailableCard {
    std::string itemType;
    int cardType = 0, cardLevel = 0;
    std::string cardId;
    int itemQuantity = 0;
    bool isNewCard = false;
    std::string asset_url;
    std::string image;  ///< Shown when `asset_url` is empty.

    REFLECT(AvailableCard, itemType, cardType, cardLevel, cardId, itemQuantity, isNewCard,
            asset_url, image);
};

/// The card in the answer to a purchase, a spin or a claimed reward.
struct CardDetails {
    bool isNewCard = false;
    std::string cardId;
    int cardLevel = 0, cardCount = 0;
    std::string asset_url;

    REFLECT(CardDetails, isNewCard, cardId, cardLevel, cardCount, asset_url);
};

}  // namespace game
