/*
 * Keeps the dollars and tokens in the bar up to date and handles its buttons. When the bar is
 * enabled, and again when the web view closes, it shows the stored dollars at once and, unless the
 * user is a guest, fetches a new balance. That balance is saved in DataBankManager, where the
 * entry check of the lobby's panels also looks for it.
 */
#include "game/multiplayer/lobby/top_panel.h"

#include "game/home/navigation/menu_actions.h"
#include "game/home/wallet/web_view_panel.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(TopPanel);

void TopPanel::OnEnable() {
    // Paired with the removal in OnDisable, so that a bar that is not shown is not called.
    WebViewPanel::OnWebViewPanelClosedCallback.Add(this, &TopPanel::RefreshQZCoinsInTopPanel);
    RefreshQZCoinsInTopPanel();
    Refresh_ProfileData();
}

void TopPanel::OnDisable() {
    WebViewPanel::OnWebViewPanelClosedCallback.Remove(this);
}

void TopPanel::RefreshQZCoinsInTopPanel() {
    const std::shared_ptr<Balance> known = DataBankManager::Instance()->Balance;
    ShowWallet(known ? known->usd_balance : "0");
    if (IsGuest()) return ShowTokens("0");
    // Always anew: a duel or a refund may have changed it, and a link comes here before the home
    // scene.
    ShowTokensLoading();
    ServerManager::Instance->GetUTCoins(WhileAlive(this, [this](const Balance& balance) {
        // Replaces the stored object and does not change it in place, so whoever still holds the
        // old pointer keeps consistent figures.
        DataBankManager::Instance()->Balance = std::make_shared<Balance>(balance);
        ShowTokens(balance.vorlin_point_balance);
        ShowWallet(balance.usd_balance);
    }));
}

void TopPanel::ShowWallet(std::string_view dollars) {
    Refresh_NonVRD_Wallet();
    text_VekCoins->SetText(fmt::format("<sprite=0> {}", dollars));
}

void TopPanel::OnClick_GoBack() {
    ORVA_SoundManager::Play_ButtonClick();
    // An open settings panel takes the tap: it is closed, and the lobby stays where it is.
    if (panel_Setting && panel_Setting->ActiveSelf()) return panel_Setting->SetActive(false);
    manager->GoBack();
}

void TopPanel::OnClick_Setting() {
    if (!menu::IsOnline()) return;
    ORVA_SoundManager::Play_PopupOpen();
    panel_Setting->SetActive(true);
}

void TopPanel::Onclick_ProfileInfo() {
    if (!menu::IsOnline()) return;
    DataBankManager::IsPlayerProfile = true;
    OnClick_GoBack();
}

void TopPanel::OnClick_BuyInGameCoins() {
    if (!menu::IsOnline()) return;
    DataBankManager::IsShopOpen = true;
    OnClick_GoBack();
}

void TopPanel::OnClick_AddQZCoins() {
    if (!menu::IsOnline()) return;
    DataBankManager::Instance()->Open_MarketPlace();
    OnClick_GoBack();
}

void TopPanel::OnWalletButtonClicked() {
    WebViewPanel::_instance->ShowPanel();
}

void TopPanel::OnMessageButtonClicked() {
    ORVA_SoundManager::Play_PopupOpen();
    messagePopup->SetActive(true);
}

}  // namespace game
