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

    /// Any other type is a fielding card.
    bool IsShot() const { return cardType == CardType::ShotCard; }
    const std::string& PlayerName() const;
    /// The shot, or the piece of fielding.
    const std::string& MoveName() const;
    /// The grade that its category names, 0 Rookie (also for none) to 3 Legend.
    int Get_Catagory() const;

    REFLECT(ShotCardData, isVirtualCard, isRental, orva_id, name, asset_url, cardType, cardId,
            groupSlug, cardProperties);
};

}  // namespace game
