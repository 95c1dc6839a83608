#pragma once

#include "game/cards/records/card_properties.h"
#include "game/cards/records/player_card.h"

namespace game {

struct SaveCardData;

/// An owned player card in memory.
struct UserPlayerCard {
    std::optional<PlayerCard> playerCard;  ///< Absent until it has been looked up.
    CardProperties properties;
    PlayerCurrentSkill skillProps;
    std::string orva_id, orva_Name, orva_AssetUrl;
    int level = 0, category = 0;
    std::string playerType, playerRole;
    bool isVirtualCard = false, isRental = false;
    std::string playerGender, playerDominantHand, _id;
    UpgradableCards upgradable_cards;

    UserPlayerCard() = default;
    /// Leaves the master card and the skills to the caller.
    explicit UserPlayerCard(const SaveCardData& saved);
    const std::string& Get_Id(bool isThisVRD) const { return isThisVRD ? orva_id : _id; }
    /// The `category` of a grade's name; that of a rookie for an unknown one.
    static int Get_PlayerCatagory_Index(std::string_view playerType);

    REFLECT(UserPlayerCard, playerCard, properties, skillProps, orva_id, orva_Name, orva_AssetUrl,
            level, category, playerType, playerRole, isVirtualCard, isRental, playerGender,
            playerDominantHand, _id, upgradable_cards);
};

}  // namespace game
