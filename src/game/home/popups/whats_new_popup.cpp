/*
 * Hides the popup and records in the preferences that it has been shown.
 */
#include "game/home/popups/whats_new_popup.h"

#include "platform/storage/prefs.h"

namespace game {

REGISTER(WhatsNewPopup);

void WhatsNewPopup::CloseButton() {
    SetActive(false);
    platform::Prefs::SetInt("IsWhatsNewPopupShown", 1);
}

}  // namespace game
