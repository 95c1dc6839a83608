#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/cards/records/available_card.h"
#include "game/cards/records/player_card.h"

namespace game {

class PlayerCardFace;

/// A free player card as it is granted by a kit bag, the store or a reward: Cards/RewardCard.
class NonNftKitbagPlayerCard : public Behaviour {
public:
    void SetPlayerCardData(const AvailableCard& granted, const PlayerCard& card);
    /// Starts to load the picture. Without an address nothing changes.
    void SetPlayerSprite(const AvailableCard& granted);
    Color Get_RarityColor() const;

private:
    Routine LoadPicture(std::string cardId, std::string url);

    std::optional<PlayerCard> current_Playercard;
    Ref<PlayerCardFace> face;
    Ref<Node> img_New, txt_Upgrade;
    Ref<ui::Label> txt_Quantity;

    REFLECT(NonNftKitbagPlayerCard, face, img_New, txt_Upgrade, txt_Quantity);
};

}  // namespace game
