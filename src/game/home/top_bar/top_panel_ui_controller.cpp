/*
 * Redraws the home's top bar when profile, wallet or token balance change, and turns its buttons'
 * clicks into panels. A balance comes by the server's reply or by the data bank's event, and both
 * end in the overload that stores and shows it. The subscriptions of Awake stay while the bar is
 * disabled; those of OnEnable end with OnDisable.
 */
#include "game/home/top_bar/top_panel_ui_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/navigation/popup_manager.h"
#include "game/home/profile/profile_info_manager.h"
#include "game/home/store/store_panel.h"
#include "game/home/wallet/web_view_panel.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(TopPanel_UiController);

void TopPanel_UiController::Awake() {
    Instance = this;
    ProfileInfo_Manager::OnValueChange_ProfileData.Add(this, [this] { Refresh_ProfileData(); });
    DataBankManager::Instance()->OnBalanceUpdate.Add(
        this, [this](const Balance& balance) { Refresh_UTToken(balance); });
}

void TopPanel_UiController::OnEnable() {
    WebViewPanel::OnWebViewPanelClosedCallback.Add(this, [this] { Refresh_UTToken(); });
    // The user record may have come again whole, as after a kept match result was counted: its
    // experience and level with its wallet.
    DataBankManager::OnNonVrdWalletUpdated.Add(this, [this] {
        Refresh_NonVRD_Wallet();
        Refresh_ProfileData();
    });
    // Wallet changes and a closed wallet page go unheard while the bar is disabled, so both
    // amounts are fetched afresh on each enabling.
    Refresh_UTToken();
    Refresh_NonVRD_Wallet();
}

void TopPanel_UiController::OnDisable() {
    WebViewPanel::OnWebViewPanelClosedCallback.Remove(this);
    DataBankManager::OnNonVrdWalletUpdated.Remove(this);
}

void TopPanel_UiController::Refresh_UTToken() {
    // Returns before the loading circle starts, since no reply would come to end it.
    if (IsGuest()) return ShowTokens("0");
    ShowTokensLoading();
    // The reply may come after this bar is gone, so the callback is tied to its life. Until a
    // balance arrives, the circle stays in the label's place.
    ServerManager::Instance->GetUTCoins(
        WhileAlive(this, [this](const Balance& balance) { Refresh_UTToken(balance); }));
}

void TopPanel_UiController::Refresh_UTToken(const Balance& balance) {
    // Stored before it is shown, so that whoever reads the data bank finds the same balance as the
    // bar.
    DataBankManager::Instance()->Balance = std::make_shared<Balance>(balance);
    ShowTokens(balance.vorlin_point_balance);
    Refresh_NonVRD_Wallet();
}

void TopPanel_UiController::OnWalletButtonClicked() {
    WebViewPanel::_instance->ShowPanel();
}

void TopPanel_UiController::OnClick_ProfileInfo() {
    if (menu::Opens(AnalyticsEvent::home_click_profile))
        menu::SwitchTo(popupManager->panel_ProfileInfo);
}

void TopPanel_UiController::OnClick_Help() {
    // Only switched on, and not passed to SwitchTo as the profile, the inbox and the settings are.
    if (menu::Opens(AnalyticsEvent::home_click_discord))
        popupManager->panel_HelpSection->SetActive(true);
}

void TopPanel_UiController::OnClick_Notification() {
    if (menu::Opens(AnalyticsEvent::home_click_inbox))
        menu::SwitchTo(popupManager->panel_Notification);
}

void TopPanel_UiController::OnClick_Settings() {
    if (menu::Opens(AnalyticsEvent::home_click_setting))
        menu::SwitchTo(popupManager->panel_Settings);
}

void TopPanel_UiController::OnClick_AddQZCoins() {
    if (!menu::IsOnline()) return;
    ORVA_SoundManager::Play_ButtonClick();
    DataBankManager::Instance()->Open_MarketPlace();
}

void TopPanel_UiController::OnClick_BuyInGameCoins() {
    if (menu::Opens(AnalyticsEvent::home_click_addGameCurrency))
        menu::SwitchTo(popupManager->panel_Store);
}

void TopPanel_UiController::OnClick_BuyCoins() {
    // The section is set before the store opens, so that it is in place when the panel comes up.
    // It stays set even if the shared handler below then declines to open the store.
    StorePanel::SetSection(popupManager->panel_Store, ShopCategory::Coins);
    OnClick_BuyInGameCoins();
}

void TopPanel_UiController::onClick_BuyGems() {
    StorePanel::SetSection(popupManager->panel_Store, ShopCategory::Gems);
    OnClick_BuyInGameCoins();
}

}  // namespace game
