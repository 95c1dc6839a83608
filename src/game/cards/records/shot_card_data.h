#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "game/cards/records/card.h"
#include "game/cards/records/card_properties.h"
#include "game/prelude.h"

namespace game {

/// An owned shot or fielding card.
struct ShotCardData {
    bool isVirtualCard = false;
    bool isRental = false;
    std::string orva_id;
    std::string name;
    std::string asset_url;
    CardType cardType = CardType::ShotCard;
    std::string cardId;
    std::string groupSlug;
    CardProperties cardProperties;

    REFLECT(ShotCardData, isVirtualCard, isRental, orva_id, name, asset_url, cardType, cardId,
            groupSlug, cardProperties);
};

}  // namespace game
