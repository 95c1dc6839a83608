#include "game/tournaments/entry/activation_code_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"
#include "game/tournaments/lobby/tournaments_panel.h"

namespace game {

REGISTER(ActivationCodePopup);

void ActivationCodePopup::Initialize(PopupType type) {
    const bool typed = type == PopupType::ApplyCode;
    txt_ActivationCodeText->SetText("");
    txt_WarningText->SetActive(false);
    _loadingPanel->SetActive(false);
    codeInputField->SetActive(typed);
    ApplyCodeButton->SetActive(typed);
    ApplyCodeButton->SetInteractable(typed);
    GetCodeButton->SetActive(!typed);
    GetCodeButton->SetInteractable(!typed);
}

void ActivationCodePopup::OnGetCodeButtonClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::click_get_code);
    _loadingPanel->SetActive(true);
    GetCodeButton->SetInteractable(false);
    ApplyCodeButton->SetInteractable(false);
    ServerManager::Instance->GetActivationCode(
        DataBankManager::Instance()->Pot()._id,
        WhileAlive(this, &ActivationCodePopup::OnGettingActivationCodeResponse));
}

void ActivationCodePopup::OnGettingActivationCodeResponse(const std::optional<std::string>& code) {
    const bool received = code && !code->empty();
    _loadingPanel->SetActive(false);
    txt_WarningText->SetActive(!received);
    txt_ActivationCodeText->SetText(code.value_or(""));
    ApplyCodeButton->SetInteractable(received);
}

void ActivationCodePopup::OnApplyCodeButtonClicked() {
    if (!ApplyCodeButton->IsUsable()) return;  // The return key comes here too.
    ORVA_SoundManager::Play_PopupClose();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::click_apply_code);
    // The warning of an earlier try would stand under the loading indicator.
    StopAllRoutines();
    txt_WarningText->SetActive(false);
    _loadingPanel->SetActive(true);
    ApplyCodeButton->SetInteractable(false);
    if (codeInputField->Text().empty()) return ActivationCodeResponse(false);
    ServerManager::Instance->GetCouponCode(
        tournamentsPanel->GetCurrentTournament()._id, codeInputField->Text(),
        WhileAlive(this, &ActivationCodePopup::ActivationCodeResponse));
}

void ActivationCodePopup::ActivationCodeResponse(bool accepted) {
    constexpr float kWarningSeconds = 5;
    if (!node->ActiveInHierarchy()) return;  // Closed meanwhile, and perhaps another pot chosen.
    if (accepted) return Admit();
    StopAllRoutines();
    StartRoutine(ShowErrorMessage(kWarningSeconds));
}

Routine ActivationCodePopup::ShowErrorMessage(float seconds) {
    _loadingPanel->SetActive(false);
    txt_WarningText->SetActive(true);
    ApplyCodeButton->SetInteractable(true);
    co_await RealSeconds(seconds);
    txt_WarningText->SetActive(false);
}

void ActivationCodePopup::GetActivatedCouponCode(const std::string& potId) {
    ServerManager::Instance->GetActivatedCouponCode(
        potId, BusyUntil(WhileAlive(this, &ActivationCodePopup::PaidActivationCodeResponse)));
}

void ActivationCodePopup::PaidActivationCodeResponse(bool active) {
    if (active) return Admit();
    tournamentsPanel->ShowActivatedCouponCodeFail();
}

void ActivationCodePopup::Admit() {
    SetActive(false);
    tournamentsPanel->MarkCodeAccepted();
    TournamentUIManager::Instance->ShowTournamentDetailsPanel(
        *DataBankManager::GetTournamentInfo());
}

}  // namespace game
