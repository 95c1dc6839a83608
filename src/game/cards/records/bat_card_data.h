#pragma once

#include "game/cards/records/card.h"
#include "game/cards/records/card_properties.h"

namespace game {

enum class BatType { Default, Single, Dual };
enum class BatRarity {
    Rare,
    SuperRare,
    UltraRare,
    Immortal,
    Standard,
    Unique,
    Premium,
    Superior,
    Default
};

/// A bat is signed by one player or, if it is a dual bat, by two.
struct BatCardProperties : CardProperties {
    std::string bat_name, bat_type, asset_qty, asset_name, frame_color, frame_header, id;
    int player_1_bat_power = 0;
    std::string player_1_grip_url, player_1_sign, player_1_sign_texture;
    std::string bat;  ///< The name of the model.
    std::string bat_category;
    int powerup = 0;                   ///< Double-run power-ups a match.
    int outValue = 0;                  ///< Runs booked for a dismissal.
    int swipeAngleDeviationRange = 0;  ///< Degrees.
    int maxSixDistance = 0, minSixDistance = 0;
    std::string player_1_grip_color, player_1_name, signature_1, player_2_grip_url;
    int player_2_bat_power = 0;
    std::string player_2_grip_color, player_2_name, signature_2, player_2_sign,
        player_2_sign_texture;

    /// A dual bat is shown as that of its stronger player.
    BatCardProperties AsCarried() const;

    REFLECT_DERIVED(BatCardProperties, CardProperties, bat_name, bat_type, asset_qty, asset_name,
                    frame_color, frame_header, id, player_1_bat_power, player_1_grip_url,
                    player_1_sign, player_1_sign_texture, bat, bat_category, powerup, outValue,
                    swipeAngleDeviationRange, maxSixDistance, minSixDistance, player_1_grip_color,
                    player_1_name, signature_1, player_2_grip_url, player_2_bat_power,
                    player_2_grip_color, player_2_name, signature_2, player_2_sign,
                    player_2_sign_texture);
};

/// The bat card of a side.
struct BatCardData {
    bool isVirtualCard = false, isRental = false;
    std::string orva_id;  ///< Empty when the side has no bat card.
    std::string name, asset_url;
    CardType cardType = {};
    std::string cardId, groupSlug;
    int remainingCount = 0, allotedCount = 0;  ///< Days, for a virtual card.
    std::string expiresAt;
    std::optional<BatCardProperties> cardProperties;  ///< Absent in a stadium match.

    REFLECT(BatCardData, isVirtualCard, isRental, orva_id, name, asset_url, cardType, cardId,
            groupSlug, remainingCount, allotedCount, expiresAt, cardProperties);
};

}  // namespace game
