/*
 * Directs the end of a match, from the result data to the next match or home. Setup_ResultScreen
 * stores the data and fills the panel, then ShowResultAnim starts the banner from that stored
 * outcome, so they must run in this order. After the banner, Onclick_Effect leads through a kit
 * bag, if there is one, to OnKitbagClosed, which reveals the panel. The buttons then lead home, to
 * another match or to a rematch.
 */
#include "game/tournaments/results/level_over_ui_controller.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "game/cards/kit_bags/opening/kitbag_panel.h"
#include "game/home/navigation/menu_actions.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/results/animations/result_screen_animator.h"
#include "game/tournaments/results/next_match.h"
#include "game/tournaments/results/panels/panel_result_normal_mode.h"
#include "game/tournaments/results/panels/panel_result_nvrd_mode.h"
#include "game/tournaments/results/panels/panel_result_one_v_one.h"
#include "game/tournaments/results/panels/panel_result_practice_mode.h"
#include "platform/rooms/room_client.h"

namespace game {

REGISTER(LevelOver_UIController);

void LevelOver_UIController::Setup_ResultScreen(const LevelOverData& data) {
    m_Data = data;
    const auto comment = ResultComment(data);
    if (comment && CommentaryManager::Instance) CommentaryManager::Instance->PlayComment(*comment);
    CurrentPanel()->Show_UI(data);
}

// Filling and revealing the panel both ask here, so the game mode must stay the same between the
// two, or an unfilled panel would appear.
Ref<ResultPanel> LevelOver_UIController::CurrentPanel() const {
    switch (DataBankManager::Instance()->GetCurrentGameMode()) {
        case GameMode::OneVsOne: return mPanelResultOneVOne;
        case GameMode::PracticeMode: return mpanelResultPracticeMode;
        case GameMode::NonVrd:
        case GameMode::PlayStore: return mpanelResultNvrdMode;
        default: return mPanelResultNormalMode;
    }
}

// Says how the match ended, with a margin of up to 5 runs counting as close. A win with 120
// against "116" differs by 4 and is a ThrillingVictory; against "114" it differs by 6 and is a
// plain MatchWon. Gives nothing when the opponent's runs are not a number.
std::optional<CommentTypes> LevelOver_UIController::ResultComment(const LevelOverData& data) {
    constexpr int kCloseMargin = 5;
    const std::optional<int> theirRuns = text::ToInt(data.totalRun_Opponent);
    if (!theirRuns) return std::nullopt;
    // Subtracting in 64 bits keeps extreme run counts from overflowing.
    const bool close = std::abs(int64_t{data.totalRun_Player} - *theirRuns) <= kCloseMargin;
    if (data._isWon) return close ? CommentTypes::ThrillingVictory : CommentTypes::MatchWon;
    return close ? CommentTypes::CloseDefeat : CommentTypes::MatchLost;
}

void LevelOver_UIController::ShowResultAnim() {
    resultScreenAnim->Start_EgleAnimation(m_Data._isWon);
    HideMatch();
}

// Silences the crowd and clears the match's own layers and the busy sign, so that they do not
// cover the result.
void LevelOver_UIController::HideMatch() {
    if (SoundManager::instance) SoundManager::instance->source_AudienceNoise->SetVolume(0);
    Show_ApiLoading(false);
    for (const Ref<Node>& layer : panel_GamePlayeUi) layer->SetActive(false);
}

void LevelOver_UIController::Show_ApiLoading(bool _canShow) {
    menu::ShowBusy(_canShow);
}

void LevelOver_UIController::Show_OneVOneStatus(const std::string& message) {
    mPanelResultOneVOne->Show_Message(message);
}

void LevelOver_UIController::Start_OneVOne_WaitingAnimation() {
    mPanelResultOneVOne->Start_WaitingAnimation();
}

void LevelOver_UIController::Onclick_Effect() {
    // Drops a delayed call of this same method, so the step is not taken a second time.
    CancelInvoke("Onclick_Effect");
    m_Data._isWon ? OnClick_Kitbag() : OnKitbagClosed();
}

void LevelOver_UIController::OnClick_Kitbag() {
    const auto bag = DataBankManager::Instance()->_winResultKitBag;
    if (!bag) log::Info("We Get Null Issue kitbag result");
    // With no bag, or a bag without cards, there is nothing to open and so no closing event to
    // wait for; the result is shown directly.
    if (!bag || bag->kitBagSlotResults.empty()) return OnKitbagClosed();
    // Registered before the bag opens, since closing it is what brings up the result panel.
    KitbagPanel::Instance()->Register_OnKitbagClosed_Event(
        WhileAlive(this, &LevelOver_UIController::OnKitbagClosed));
    KitbagPanel::Instance()->SetKitbagOpenUIForVRD(*bag);
}

// Also the direct way to the result after a loss, when no bag was opened.
void LevelOver_UIController::OnKitbagClosed() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::show_result);
    resultScreenAnim->Start_ResultScreenAniamtion();
}

void LevelOver_UIController::OnClick_Home() {
    resultScreenAnim->Play_BGM(false);
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::result_click_home);
    MultiplayerGameManager::Instance->LoadHome();
}

void LevelOver_UIController::OnClick_HomeOnce(Ref<ui::Button> button) {
    // Disabled before leaving, so that a second press cannot ask for home again.
    button->SetInteractable(false);
    OnClick_Home();
}

void LevelOver_UIController::OnClick_PlayAgain() {
    resultScreenAnim->Play_BGM(false);
    // A refused request ends here: the music has stopped already, but the panel does not change to
    // its requesting state.
    if (!next_match::Request(GameMode::VRD)) return;
    mPanelResultOneVOne->Set_RequestingUI();
    // Locks the button and covers the scene while the team check holds, and undoes both when it
    // lets go.
    const auto hold = [this](bool held) {
        _nextMatchButton->SetInteractable(!held);
        held ? ServerManager::Instance->ShowSceneLoadingPanel()
             : ServerManager::Instance->CloseSceneLoadingPanel();
    };
    StartTask(next_match::CheckTeam(hold, [](const std::optional<Tournament>& pot) {
        // A pot that comes back becomes the session's tournament before the match restarts;
        // without one, the stored tournament is kept.
        if (pot) DataBankManager::Instance()->EncryptSessionTournamentData(pot->_id);
        MultiplayerGameManager::Instance->OnPlayAgainInTournament();
    }));
}

void LevelOver_UIController::Onclick_RequestRematch() {
    mPanelResultOneVOne->Set_RequestingUI();
    // A rematch needs both players still in the room, so with fewer than two no request is sent
    // and the panel says why.
    if (platform::RoomClient::Instance().PlayerCount() < 2)
        return Show_OneVOneStatus("opponent left");
    Show_OneVOneStatus("waiting for opponent to accept rematch");
    MultiplayerGameManager::Instance->RPC_RequestRematch();
}

}  // namespace game
