#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// What a player card shows besides when it comes out of a kit bag.
class KitbagPlayerCard_UiController : public Behaviour {
public:
    void Set_NewLabel(bool isActive) { go_Newlabel->SetActive(isActive); }
    void Set_Quantity(int amount);
    /// The granted quantity, or else the card's own counter.
    void Show_CardInfo_From_Kitbag(bool isActive);
    void Vrd_WelcomeKitbag();

private:
    Ref<Node> go_KitbagData, go_RegularCardCount, go_Newlabel;
    Ref<ui::Label> txt_Quantity;

    REFLECT(KitbagPlayerCard_UiController, go_KitbagData, go_RegularCardCount, go_Newlabel,
            txt_Quantity);
};

}  // namespace game
