/*
 * Resets the grid and lays out the given cards from position 0, giving each widget its card before
 * calling Set_NFTSprite on it.
 */
#include "game/cards/screen/panels/panel_shots.h"

#include "game/cards/widgets/shot_card_ui_controller.h"

namespace game {

REGISTER(Panel_Shots);

void Panel_Shots::DisplayCards(const std::vector<ShotCardData>& cards) {
    Reset_Ui(0);
    for (int i = 0; i < std::ssize(cards); ++i) {
        const auto widget = WidgetAt(i).As<ShotCard_UiController>();
        widget->SetUp(cards[i]);
        widget->Set_NFTSprite();
    }
}

}  // namespace game
