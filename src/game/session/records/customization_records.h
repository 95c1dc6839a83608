#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The looks of the cricketer on one master card.
struct CharacterCustomizationData {
    std::string playerId;  ///< The card's `unique_id`.
    std::string skullId, textureId, hairStyleId;

    REFLECT(CharacterCustomizationData, playerId, skullId, textureId, hairStyleId);
};

/// The text asset "PlayerCustomization", once it is decrypted.
struct CustomizationDataHolder {
    std::vector<CharacterCustomizationData> allCharacterList;

    REFLECT(CustomizationDataHolder, allCharacterList);
};

struct PremiumPlayersConfigData {
    std::string playerId, textureId;

    REFLECT(PremiumPlayersConfigData, playerId, textureId);
};

}  // namespace game
