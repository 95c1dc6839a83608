/*
 * Runs the panels of the tournament scene: one current panel, one remembered previous panel, and
 * overlays that lie above them. Start picks the first panel from a pending request, and ShowPanel
 * makes each later switch. Back swaps to the remembered panel, while the top button and the Escape
 * key close overlays first and then leave by loading a scene.
 */
#include "game/tournaments/lobby/tournament_ui_manager.h"

#include "engine/input/input.h"
#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/display/graphics_quality_choice.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/screen/economy_side.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/lobby_request.h"
#include "game/tournaments/passes/tournament_payment_popup.h"

namespace game {
namespace {

bool IsVisible(NodeOf panel) {
    return panel && panel->ActiveInHierarchy();
}

void Hide(NodeOf panel) {
    if (panel) panel->SetActive(false);
}

}  // namespace

REGISTER(TournamentUIManager);

void TournamentUIManager::Awake() {
    // A second manager removes its own node and leaves the first one as Instance.
    if (Instance) return DestroyNow(node);
    Instance = this;
    if (SpriteDownloadManager::Instance) SpriteDownloadManager::Instance->ClearData();
}

void TournamentUIManager::Start() {
    // The requests are tried in order: when the winnings are asked for, the leaderboard request is
    // not taken at all.
    if (LobbyRequest::Take(keys_Playerprefs::key_CanLoadWinning)) {
        ShowMyWinningPanel();
    } else if (LobbyRequest::Take(keys_Playerprefs::key_canLoadLeaderboard)) {
        ShowTournamentLeaderBoardPanel();
    }
    if (!_currentPanel) ShowTournamentListPanel();

    if (!settingsPanel) return;
    // The settings panel may still be hidden, so the search has to include inactive nodes.
    if (const auto quality = settingsPanel->GetInChildren<GraphicsQualityChoice>(Inactive::Include))
        quality->Configure_GraphicsSetting();
}

void TournamentUIManager::Update() {
    if (!input::KeyPressed("Escape")) return;
    input::TakeKey("Escape");
    OnClick_Back_At_Top();
}

void TournamentUIManager::ShowPanel(const Ref<PanelBase>& panel, const PanelBase::Data& data) {
    Hide(_currentPanel);
    // History is one panel deep. Going from the list to the details leaves the list as previous;
    // whatever was previous before that is forgotten.
    _previousPanel = std::exchange(_currentPanel, panel);
    panel->Enable(data);
}

void TournamentUIManager::ShowTournamentListPanel() {
    ShowPanel(PanelTournament);
}

void TournamentUIManager::ShowTournamentDetailsPanel(const Tournament& tournament) {
    ShowPanel(PanelTournamentDetails, tournament);
}

void TournamentUIManager::ShowMyWinningPanel() {
    ShowPanel(winningsPanel, DataBankManager::Instance()->User().potWinnings);
}

void TournamentUIManager::ShowTournamentLeaderBoardPanel() {
    ShowPanel(EconomySide::IsVrd() ? PanelTournamentLeaderBoard : nvrdPanelTournamentLeaderBoard);
}

void TournamentUIManager::ShowSettingsPanel() {
    ORVA_SoundManager::Play_PopupOpen();
    if (menu::IsOnline() && settingsPanel) settingsPanel->SetActive(true);
}

void TournamentUIManager::CloseSettingPanel() {
    ORVA_SoundManager::Play_PopupClose();
    Hide(settingsPanel);
}

void TournamentUIManager::Back() {
    ORVA_SoundManager::Play_PopupClose();
    // Leaves the scene when the panel does not allow a step back or nothing is remembered.
    if (!_currentPanel->BackPanel() || !_previousPanel) return menu::LeaveFor(scene_names::kHome);
    Hide(_currentPanel);
    // Previous is emptied here, so two Backs in a row from the details go to the list and then
    // home. The old panel is only made active again, without Enable, so it gets no new data.
    _currentPanel = std::exchange(_previousPanel, nullptr);
    _currentPanel->SetActive(true);
}

void TournamentUIManager::OnClick_Back_At_Top() {
    ORVA_SoundManager::Play_ButtonClick();
    // Each press closes at most one thing, with the payment popup first, then the settings, the
    // code popup and the match history.
    if (IsVisible(paymentPopup->node)) return paymentPopup->OnClick_Close();
    for (const auto& overlay : {settingsPanel, activationCodePopup, panelMatchHistory}) {
        if (IsVisible(overlay)) return Hide(overlay);
    }
    if (IsVisible(PanelTournament)) DataBankManager::IsPlayPanelsOpen = true;
    // With no overlay open and the current panel hidden, the press brings the list back instead of
    // leaving the scene.
    if (!IsVisible(_currentPanel)) return ShowTournamentListPanel();
    // From the details and the passes, the lobby starts afresh on its list.
    const bool belowList = IsVisible(PanelTournamentDetails) || IsVisible(passesPanel);
    scenes::Load(belowList ? scene_names::kTournaments : scene_names::kHome);
}

void TournamentUIManager::OnClick_Home() {
    ORVA_SoundManager::Play_ButtonClick();
    menu::LeaveFor(scene_names::kHome);
}

void TournamentUIManager::OnClick_Coin() {
    ORVA_SoundManager::Play_ButtonClick();
    scenes::Load(scene_names::kHome);
}

void TournamentUIManager::OnClick_Discord() {
    DataBankManager::Instance()->Open_DiscordPage();
}

}  // namespace game
