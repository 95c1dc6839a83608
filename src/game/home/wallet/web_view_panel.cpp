/*
 * Asks the server for the recharge page, opens it in the browser and shows a panel until the
 * player closes it. The flag _canShow spans this whole trip: it falls when a request starts, and
 * rises when the reply cannot be used, the browser does not open or the panel is hidden. A second
 * tap in between therefore does nothing.
 */
#include "game/home/wallet/web_view_panel.h"

#include <string>

#include "engine/core/text.h"
#include "game/home/navigation/menu_actions.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/api_response.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

struct RechargePage {
    std::string url;

    REFLECT(RechargePage, url);
};

// Matches exactly and from the first character, so a bare host or a scheme in capitals is refused.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

REGISTER(WebViewPanel);

void WebViewPanel::Awake() {
    if (_instance) return Destroy(node);
    _instance = this;
}

void WebViewPanel::ShowPanel() {
    if (!_canShow || !ServerManager::Instance->Check_IsInternetAvailable()) return;
    _canShow = false;
    ServerManager::Instance->GetRechargeUrl(WhileAlive(this, &WebViewPanel::OnRechargeUrl));
}

void WebViewPanel::OnRechargeUrl(const APIResponse& reply) {
    const auto page = operations::Read<RechargePage>(reply);
    if (!page) {
        _canShow = true;
        return menu::ShowFailure(reply);
    }
    if (!IsWebAddress(page->url)) {
        log::Warning("The wallet's page has no web address");
        _canShow = true;
        return;
    }
    // Without a browser the player would wait on nothing: he is told where the page is instead.
    if (!DataBankManager::OpenInBrowser(
            text::Replace(page->url, "hideMenus=false", "hideMenus=true"))) {
        _canShow = true;
        return;
    }
    ORVA_SoundManager::Play_PopupOpen();
    Parent->SetActive(true);
}

void WebViewPanel::HidePanel() {
    _canShow = true;
    // Listeners run while the panel is still up; the home's top bar asks for its token balance
    // here.
    OnWebViewPanelClosedCallback.Raise();
    Parent->SetActive(false);
}

}  // namespace game
