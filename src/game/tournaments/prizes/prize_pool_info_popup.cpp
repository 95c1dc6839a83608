/*
 * Passes a click on the close button to the server manager, which hides the popup.
 */
#include "game/tournaments/prizes/prize_pool_info_popup.h"

#include "game/session/facade/server_manager.h"

namespace game {

REGISTER(PrizePoolInfoPopup);

void PrizePoolInfoPopup::CloseButtonClicked() {
    ServerManager::Instance->HidePrizePoolPopup();
}

}  // namespace game
