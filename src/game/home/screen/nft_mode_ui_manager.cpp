/*
 * Resets session state when the home screen wakes and handles its card, panel, web and 1-vs-1
 * buttons. Awake first honours a request to open the card screen, then clears the lobby requests,
 * game mode and tournament data. The two panels share one toggle, and both 1-vs-1 buttons share
 * one team check, which explains a refusal in a popup whose button can lead to the marketplace
 * handler here.
 */
#include "game/home/screen/nft_mode_ui_manager.h"

#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/display/quality_settings_for_game.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/screen/tradeable_team.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/lobby_request.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

REGISTER(NFTMode_UiManager);

void NFTMode_UiManager::Awake() {
    // The request must be read before ClearAll below wipes it. The routine waits a frame and does
    // not look at the request again, so clearing it in the meantime does no harm.
    if (LobbyRequest::IsSet(keys_Playerprefs::Key_CanLoadCardScreen)) {
        AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_myteam);
        if (!menu::IsOnline()) return;
        StartRoutine(OpenTeam());
    }
    LobbyRequest::ClearAll();
    ORVA_SoundManager::Play_BG(true);
    QualitySettingsForGame::Initial_Graphicsetting();
    DataBankManager::Instance()->SetGameMode(GameMode::None);
    DataBankManager::Instance()->ResetSessionTournamentData();
}

Routine NFTMode_UiManager::OpenTeam() {
    // The home frame must have begun to slide in, or that would cut the card screen's entry short.
    co_await NextFrame();
    CardScreen_UIController::instance->OnClick_TeamFromHome(false);
}

void NFTMode_UiManager::OnClick_Card(bool isActive) {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_myteam);
    if (!menu::IsOnline()) return;
    isActive ? ORVA_SoundManager::Play_PopupOpen() : ORVA_SoundManager::Play_PopupClose();
}

void NFTMode_UiManager::OnClick_profile(bool isActive) {
    Toggle(panel_Profile, isActive, AnalyticsEvent::home_click_profile);
}

void NFTMode_UiManager::OnClick_Setting(bool isActive) {
    Toggle(panel_Setting, isActive, AnalyticsEvent::home_click_setting);
}

// Opening and closing pass different gates: opening goes through menu::Opens with its event, while
// closing needs only a connection and plays its own sound. The event is therefore ignored when
// isActive is false. A panel that is not assigned is skipped after the gate and sound.
void NFTMode_UiManager::Toggle(const Ref<Node>& panel, bool isActive, AnalyticsEvent opening) {
    if (!(isActive ? menu::Opens(opening) : menu::IsOnline())) return;
    if (!isActive) ORVA_SoundManager::Play_PopupClose();
    if (panel) panel->SetActive(isActive);
}

void NFTMode_UiManager::play_Sound_PopupClose() {
    ORVA_SoundManager::Play_PopupClose();
}

// Opens nothing: the foul sound is the player's only answer, and the click is still logged.
void NFTMode_UiManager::OnClick_Rental() {
    ORVA_SoundManager::Play_Foul();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_rental);
}

void NFTMode_UiManager::OnClick_OwnStadium() {
    ORVA_SoundManager::Play_Foul();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_own_stadium);
}

void NFTMode_UiManager::OnClick_MarketPlace() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_marketplace);
    DataBankManager::Instance()->Open_MarketPlace();
}

void NFTMode_UiManager::OnClick_Discord() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_discord);
    DataBankManager::Instance()->Open_DiscordPage();
}

void NFTMode_UiManager::Onclick_PreBookButton() {
    ORVA_SoundManager::Play_PopupOpen();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_prebook);
    if (dynamicUrl.empty()) return DataBankManager::Instance()->Open_MarketPlace();
    platform::Services::GetDevice().OpenUrl(dynamicUrl);
}

void NFTMode_UiManager::OnClick_OneVsOne() {
    // Connection comes first, so an offline player does not get the team popup as well. The mode
    // is set only after both tests pass, and before the scene that depends on it loads.
    if (!menu::IsOnline() || !CheckTeam(true)) return;
    DataBankManager::Instance()->SetGameMode(GameMode::OneVsOne);
    menu::LeaveFor(scene_names::kOneVsOne);
}

void NFTMode_UiManager::OnClick_IsInterested() {
    if (!CheckTeam(false)) return;
    // The callback captures nothing of this object, so it needs no WhileAlive guard and can still
    // show its message after the screen is gone.
    ServerManager::Instance->GetOneVsOneIsInterested([](const APIResponse& reply) {
        reply.Error ? menu::ShowFailure(reply) : menu::ShowNotice(reply.Message());
    });
}

// Both texts state the same need; the first adds the visit to the marketplace and is used where
// one exists. The flag decides whether the popup has a close button: OnClick_OneVsOne passes true
// and OnClick_IsInterested false.
bool NFTMode_UiManager::CheckTeam(bool showCloseButton) {
    return TradeableTeam::Check(
        "YOU REQUIRE AT LEAST 1 TRADE-ABLE BATSMAN AND A MINIMUM OF 1 TRADE-ABLE BOWLER TO BEGIN "
        "PLAYING. VISIT THE MARKETPLACE TO PURCHASE NOW.",
        "YOU REQUIRE AT LEAST 1 TRADE-ABLE BATSMAN AND A MINIMUM OF 1 TRADE-ABLE BOWLER TO BEGIN "
        "PLAYING.",
        WhileAlive(this, &NFTMode_UiManager::OnClick_MarketPlace), showCloseButton);
}

}  // namespace game
