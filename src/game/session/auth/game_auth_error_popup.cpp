/*
 * Puts the server's words, or fallback words where it sent none, on the popup before showing it.
 * Closing hides it and, in the matchmaking scene, also loads home; the recharge button opens the
 * web view and leaves the popup up.
 */
#include "game/session/auth/game_auth_error_popup.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/start_up/launch.h"
#include "game/home/wallet/web_view_panel.h"
#include "game/session/auth/damaged_files_popup.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/convert.h"

namespace game {
namespace {

// The word null counts as no message, in quotes or not and in any letter case. Other content comes
// back as it was, quotes included.
std::string TextOr(const std::string& content, const char* otherwise) {
    return content.empty() || text::EqualsIgnoringCase(Convert::TrimQuotes(content), "null")
               ? otherwise
               : content;
}

}  // namespace

REGISTER(GameAuthErrorPopup);

void GameAuthErrorPopup::ShowPopup(const std::string& content) {
    // Returns before anything is touched, so the player is not told twice of one full disk.
    if (DamagedFilesPopup::Tells(content)) return;
    _contentText->SetText(TextOr(content, "Network Error. Please check your network."));
    OkButton->SetActive(true);
    SetActive(true);
}

void GameAuthErrorPopup::ShowRechargePopup(const std::string& content) {
    _contentText->SetText(TextOr(content, "Low Balance. Check your wallet amount"));
    RechargeButton->SetActive(true);
    OkButton->SetActive(false);
    SetActive(true);
}

void GameAuthErrorPopup::Close() {
    SetActive(false);
    if (scenes::Current() == scene_names::kMatchmaking)
        ServerManager::Instance->LoadSceneAsyncCaller(launch::Home(), true);
}

void GameAuthErrorPopup::hideRechargeBtn(bool shown) {
    RechargeButton->SetActive(shown);
}

void GameAuthErrorPopup::RechargeButtonClicked() {
    WebViewPanel::_instance->ShowPanel();
}

}  // namespace game
