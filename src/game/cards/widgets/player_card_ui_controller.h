#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/player_card.h"
#include "game/cards/records/user_player_card.h"
#include "game/cards/widgets/card_widget.h"

namespace game {

class PlayerCardFace;

/// One player card, wherever it is shown: the prefab Cards/PlayerCard. In a normalised pot it shows
/// the normalised card.
class PlayerCard_UiController : public CardWidget {
public:
    /// An owned card, with its level and its way to the next.
    void SetUpCard(UserPlayerCard card);
    /// A card that the user does not own.
    void Set_LockedCard(PlayerCard card);
    /// Spare copies of a card.
    void Set_UpgradableCard(PlayerCard card, int cardQuantity, bool doWeOwnThiscard);
    void Set_FreeCard(PlayerCard card);
    /// For the match: no padlock and no upgrade bar.
    void Set_PlayerCard_Gamescene(PlayerCard card);
    void Set_PlayerCard_Gamescene(UserPlayerCard card);
    void Setup_Welcome_KitbagCard();
    /// Draws the card anew if it is the one that was upgraded.
    void FollowUpgrade(const UserPlayerCard& upgraded);

    const UserPlayerCard& Get_Card() const { return m_UserPlayerCard; }
    const std::string& Get_ORVAId() const { return m_UserPlayerCard.orva_id; }
    std::string Get_PlayerName() const;
    std::string Get_PlayerCard_Rarity() const;
    std::string Get_Player_Speciality() const;
    /// "3 / 10".
    std::string Get_CardCount() const;
    float Get_Fillbar_CardCount() const;
    bool Is_CardUpgrade_Available() const { return Get_Fillbar_CardCount() >= 1; }

    void OnClick_Info();
    void OnClick_Remove();
    void OnClick_Swap();

    Ref<PlayerCardFace> face;

private:
    void ShowMasterCard(PlayerCard card);
    void Set_PlayerSprite();
    void ShowUpgradeState();
    void Show_UpgradeArrow(bool isActive);
    int CopiesNeeded() const;
    int CopiesOwned(int onTheFreeSide) const;

    UserPlayerCard m_UserPlayerCard;
    Ref<Node> go_UpgradeBar, go_UpgradeArrow, RentalImg;
    Ref<ui::Image> fillbar_UpgradeLevel;
    Ref<ui::Label> txt_RequaredCards, txt_RentalTxt;
    Color collectingColor, readyColor;
    tween::Sequence arrowMotion;

    REFLECT_DERIVED(PlayerCard_UiController, CardWidget, face, go_UpgradeBar, go_UpgradeArrow,
                    RentalImg, fillbar_UpgradeLevel, txt_RequaredCards, txt_RentalTxt,
                    collectingColor, readyColor, OnClick_Info, OnClick_Remove, OnClick_Swap);
};

}  // namespace game
