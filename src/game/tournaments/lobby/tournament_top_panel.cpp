/*
 * Shows the token balance in the tournament scene and leads to the profile and the store. The
 * balance shared through DataBankManager is drawn at once if there is one, and otherwise fetched,
 * stored there and then drawn. Profile and store are reached by setting static flags and loading
 * the home scene.
 */
#include "game/tournaments/lobby/tournament_top_panel.h"

#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/wallet/web_view_panel.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"

namespace game {

REGISTER(TournamentTopPanel);

void TournamentTopPanel::OnEnable() {
    // A purchase in the web view can change the balance, so its closing triggers a fetch.
    // OnDisable has to undo this.
    WebViewPanel::OnWebViewPanelClosedCallback.Add(this, &TournamentTopPanel::FetchBalance);
    RefreshQZCoinsInTopPanel();
    Refresh_NonVRD_Wallet();
    Refresh_ProfileData();
}

void TournamentTopPanel::OnDisable() {
    WebViewPanel::OnWebViewPanelClosedCallback.Remove(this);
}

void TournamentTopPanel::RefreshBalance() {
    if (const auto bar = FindByType<TournamentTopPanel>()) bar->FetchBalance();
}

void TournamentTopPanel::RefreshQZCoinsInTopPanel() {
    const auto balance = DataBankManager::Instance()->Balance;
    if (IsGuest() || !balance) return FetchBalance();
    ShowTokens(balance->vorlin_point_balance);
}

void TournamentTopPanel::FetchBalance() {
    // Guests get a fixed zero, with no request sent.
    if (IsGuest()) return ShowTokens("0");
    ShowTokensLoading();
    // The reply may come after the scene has gone; WhileAlive keeps it from touching a dead bar.
    ServerManager::Instance->GetUTCoins(WhileAlive(this, [this](const Balance& balance) {
        DataBankManager::Instance()->Balance = std::make_shared<Balance>(balance);
        ShowTokens(balance.vorlin_point_balance);
    }));
}

void TournamentTopPanel::Onclick_ProfileInfo() {
    if (!menu::IsOnline()) return;
    DataBankManager::IsPlayerProfile = true;
    scenes::Load(scene_names::kHome);
}

void TournamentTopPanel::OpenStore(bool onGems) {
    if (!menu::IsOnline()) return;
    // The flags are static so that they outlast the scene change, and are set before it.
    DataBankManager::IsShopOpen = true;
    DataBankManager::IsShopOpen_Gems = onGems;
    scenes::Load(scene_names::kHome);
}

void TournamentTopPanel::OnClick_AddQZCoins() {
    if (!menu::IsOnline()) return;
    TournamentUIManager::Instance->OnClick_Back_At_Top();
    DataBankManager::Instance()->Open_MarketPlace();
}

}  // namespace game
