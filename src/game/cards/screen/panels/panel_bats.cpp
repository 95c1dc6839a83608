/*
 * Lists bats in the grid and marks the one whose id is that of the stored team bat.
 */
#include "game/cards/screen/panels/panel_bats.h"

#include <string>

#include "game/cards/screen/card_screen_manager.h"
#include "game/cards/widgets/bat_card_ui_controller.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(Panel_Bats);

void Panel_Bats::DisplayCards(const std::vector<BatCardData>& bats) {
    const std::string teamBatId = DataBankManager::Instance()->User().vrd_myTeamBatData.orva_id;
    // A swap needs a bat to replace, and is not offered while another is under way.
    const bool offersSwap = !m_cardScreenManager->Check_IsSwapingActivated() && !teamBatId.empty();
    // Hides every widget; `WidgetAt` shows one again for each bat.
    Reset_Ui(0);
    for (int i = 0; i < std::ssize(bats); ++i) {
        const auto widget = WidgetAt(i).As<BatCard_UiController>();
        widget->SetUp(bats[i]);
        widget->Set_NFTSprite();
        OfferToTeam(*widget, bats[i].orva_id == teamBatId, offersSwap);
    }
}

}  // namespace game
