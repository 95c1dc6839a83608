/*
 * Sets the text and the visibility of a player card's kit bag labels separately, so a quantity can
 * be written while it is hidden.
 */
#include "game/cards/kit_bags/tradeable/kitbag_player_card_ui_controller.h"

namespace game {

REGISTER(KitbagPlayerCard_UiController);

void KitbagPlayerCard_UiController::Set_Quantity(int amount) {
    txt_Quantity->SetText(fmt::format("+{}", amount));
}

void KitbagPlayerCard_UiController::Show_CardInfo_From_Kitbag(bool isActive) {
    txt_Quantity->SetActive(isActive);
    go_KitbagData->SetActive(isActive);
    go_RegularCardCount->SetActive(!isActive);
}

// Leaves `go_KitbagData` and `go_RegularCardCount` as they were.
void KitbagPlayerCard_UiController::Vrd_WelcomeKitbag() {
    txt_Quantity->SetActive(false);
    Set_NewLabel(false);
}

}  // namespace game
