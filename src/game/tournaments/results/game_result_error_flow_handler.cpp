/*
 * Moves a popup between its steps on button clicks. Retrying only closes the popup, cancelling
 * asks for confirmation first, and leaving is handed to the level-over controller.
 */
#include "game/tournaments/results/game_result_error_flow_handler.h"

#include "engine/scene/node.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/tournaments/results/level_over_ui_controller.h"

namespace game {

REGISTER(GameResultErrorFlowHandler);

void GameResultErrorFlowHandler::Show_Popup() {
    ORVA_SoundManager::Play_PopupOpen();
    SetActive(true);
    ShowStep(go_GameResult_RetryFlow);
}

void GameResultErrorFlowHandler::OnClick_RetryUpdatescoreApi() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::result_click_RetryUpdatescoreApi);
    SetActive(false);
}

void GameResultErrorFlowHandler::OnClicK_Cencel() {
    ORVA_SoundManager::Play_ButtonClick();
    ShowStep(go_GameResult_CencelFlow);
}

void GameResultErrorFlowHandler::OnClick_CancelFlow_Decision(bool _isCancelling) {
    // No click sound here, because OnClick_Home plays it.
    if (_isCancelling) return m_leveoverController->OnClick_Home();
    ORVA_SoundManager::Play_ButtonClick();
    ShowStep(go_GameResult_RetryFlow);
}

void GameResultErrorFlowHandler::OnClick_UpdateSoon_Okay() {
    m_leveoverController->OnClick_Home();
}

// `step` has to be one of the three nodes below; with another one, all three would be hidden.
void GameResultErrorFlowHandler::ShowStep(const Ref<Node>& step) {
    for (const auto& each :
         {go_GameResult_RetryFlow, go_GameResult_UpdateSoonFlow, go_GameResult_CencelFlow}) {
        each->SetActive(each == step);
    }
}

}  // namespace game
