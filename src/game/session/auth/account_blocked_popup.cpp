/*
 * Fills and shows a popup for a blocked account, sends the claim mail on request, and logs the
 * player out when it is confirmed.
 */
#include "game/session/auth/account_blocked_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(AccountBlockedPopup);

void AccountBlockedPopup::Show(const std::string& message) {
    // An empty message falls back to the fixed text.
    _contentText->SetText(
        message.empty() ? "Your Account Is Blocked.Please Contact The Administractor." : message);
    SetActive(true);
}

void AccountBlockedPopup::Onclick_ClaimFile() {
    ORVA_SoundManager::Play_ButtonClick();
    // Returning here leaves the button enabled, so the player can try again later.
    if (!DataBankManager::Instance()) return;
    DataBankManager::Instance()->SendMailTo_CalimFile();
    // Disabled once the request is made, and Show does not enable it again.
    btn_claimFile->SetInteractable(false);
}

void AccountBlockedPopup::OnCLick_Okay() {
    ORVA_SoundManager::Play_ButtonClick();
    ServerManager::Instance->Logout();
    SetActive(false);
}

}  // namespace game
