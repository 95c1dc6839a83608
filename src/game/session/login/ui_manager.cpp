/*
 * Switches the sign-in scene's panels and opens the legal and market pages. ShowPanel records the
 * current panel and the one before it for GoBack, while the Close methods hide nodes without
 * touching that record.
 */
#include "game/session/login/ui_manager.h"

#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/records/keys_playerprefs.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(UIManager);

void UIManager::Awake() {
    // Set before the duplicate check, so even a copy that is about to be destroyed sets it.
    platform::Prefs::SetInt(PrefsKey(keys_Playerprefs::ShouldRefreshCoinsApi), 1);
    if (Instance) return Destroy(node);
    Instance = this;
    panel_DLCCheck->SetActive(true);
}

void UIManager::ShowPanel(Ref<Node> panel) {
    // Hiding comes before showing, so asking for the panel already open leaves it active.
    if (_currentPanel) _currentPanel->SetActive(false);
    _previousPanel = std::exchange(_currentPanel, panel);
    panel->SetActive(true);
}

// Goes back one step only: after A then B, the first call shows A, and a second shows A again,
// since _previousPanel is not changed.
void UIManager::GoBack() {
    if (!_previousPanel) return;
    _currentPanel->SetActive(false);
    _currentPanel = _previousPanel;
    _currentPanel->SetActive(true);
}

void UIManager::ShowLoginPanel() {
    _bgPanel->SetActive(true);
    ShowPanel(_loginPanel);
}

void UIManager::ShowLoginPopup(AuthMethod authMethod) {
    _authMethod = authMethod;
    _bgPanel->SetActive(true);
    ShowPanel(_loginPopup);
}

void UIManager::CloseLoginScreen() {
    _bgPanel->SetActive(false);
    _loginPanel->SetActive(false);
}

void UIManager::CloseLoginPopup() {
    _bgPanel->SetActive(false);
    _loginPopup->SetActive(false);
}

void UIManager::CloseAllScreen() {
    CloseLoginScreen();
    CloseLoginPopup();
    panel_DLCCheck->SetActive(false);
}

void UIManager::OnClick_OpenTandC() {
    ORVA_SoundManager::Play_ButtonClick();
    DataBankManager::Instance()->Open_TC();
}

void UIManager::OnClick_OpenPP() {
    ORVA_SoundManager::Play_ButtonClick();
    DataBankManager::Instance()->Open_PrivacyPolicy();
}

void UIManager::OnClick_MarketPlace() {
    ORVA_SoundManager::Play_ButtonClick();
    DataBankManager::Instance()->Open_MarketPlace();
}

}  // namespace game
