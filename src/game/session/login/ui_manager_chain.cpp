/*
 * Carries a player from a saved or new sign-in to the home scene. Each callback reads its reply
 * into a record, stores it in DataBankManager and sends the next request, so later steps can count
 * on the data of earlier ones. Failures up to the server time go to GiveUp, while a failure of the
 * home pictures still leads to the home scene. GiveUp and LoadHomeScene are the two ends of the
 * chain, and both close the loading panel.
 */
#include "game/session/login/ui_manager.h"

#include <optional>

#include "game/foundation/assets/dynamic_images.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/start_up/launch.h"
#include "game/home/popups/generic_popup.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/offline_modes/tutorial/conversation_controller.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/player_auth.h"
#include "game/session/records/keys_playerprefs.h"
#include "game/session/records/orva_config_data.h"
#include "game/session/records/sign_in_replies.h"
#include "game/session/services/analytics_event.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/services/device_location_player_prefs_provider.h"
#include "game/session/services/dynamic_link_initializer.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

ServerManager& Backend() {
    return *ServerManager::Instance;
}

void PostLocation() {
    Backend().UpdateLocation(DeviceLocationPlayerPrefsProvider::Latitude(),
                             DeviceLocationPlayerPrefsProvider::Longitude());
}

}  // namespace

void UIManager::CheckAndOpenLoginPanel() {
    panel_DLCCheck->SetActive(false);
    const std::optional<PlayerAuth> saved = AuthPlayerPrefbs::GetPlayerAuth();
    // A saved sign-in skips LoginCallback and enters the chain at the user request. Without a
    // network or a saved sign-in, the player starts at the login panel.
    if (Backend().Check_IsInternetAvailable() && saved) {
        Backend().ShowSceneLoadingPanel();
        Backend().FindUserById({.auth_token = saved->BearerToken(), .user_id = saved->UserId()},
                               WhileAlive(this, &UIManager::FindUserByIdCallback));
    } else {
        ShowLoginPanel();
    }
    using enum keys_Playerprefs;
    // Cleared on both paths, whether or not a request was sent.
    for (const auto key : {Key_CanLoadCardScreen, key_CanLoadWinning, key_canLoadLeaderboard})
        platform::Prefs::SetInt(PrefsKey(key), 0);
}

void UIManager::LoginAsGuest() {
    Backend().LoginAsGuest(WhileAlive(this, &UIManager::LoginCallback));
}

void UIManager::LoginAsRandomGuest() {
    Backend().LoginAsRandomGuest(WhileAlive(this, &UIManager::LoginCallback));
}

void UIManager::LoginCallback(const APIResponse& response) {
    if (response.Error)
        AnalyticsEventRecorder::LogEvent(AnalyticsEvent::login_error,
                                         {{"error", response.Message()}});
    // One test covers a failed request, a reply that does not parse and a sign-in without a token,
    // which the next request could not use. An empty reason makes GiveUp show its stock text.
    const auto signIn = operations::Read<LoginSuccess>(response);
    // A refusal's words are the server's own, for the player: such as how long to wait.
    if (!signIn || signIn->auth_token.empty())
        return GiveUp(response.Error && (response.FromServer || response.IsUnreadable)
                          ? response.Message()
                          : "");

    // Not a refusal: the screens close and the server's message is shown, but the chain goes on
    // below.
    if (signIn->is_already_login == 1) {
        CloseAllScreen();
        Backend().ShowToast(signIn->alert_msg);
    }
    DataBankManager::Instance()->SetLoginUser(*signIn);
    ORVA_SoundManager::Play_SuccessfullLogin();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::login, {{"user_id", signIn->user_id}});
    Backend().FindUserById(*signIn, WhileAlive(this, &UIManager::FindUserByIdCallback));
}

void UIManager::FindUserByIdCallback(const APIResponse& response) {
    const auto found = operations::Read<FindUser>(response);
    // Only the message of an unreadable reply is shown here; other failures get the stock text.
    if (!found) return GiveUp(response.IsUnreadable ? response.Message() : "");
    DataBankManager::Instance()->SetUserData(found->userdata);
    Backend().SendUnsentResults();
    Backend().GetConfigData(WhileAlive(this, &UIManager::GetConfigDataCallback));
    // A player who skipped the coach is not walked through it again at each start.
    ConversationController::EnableTutorial(found->userdata.nonVrdStats.totalMatches < 1 &&
                                           !IsSet(ConversionCheckPoint::TutorialSkipped));
}

void UIManager::GetConfigDataCallback(const APIResponse& response) {
    const auto config = operations::Read<ORVA_ConfigData>(response);
    if (!config) return GiveUp(response.IsUnreadable ? response.Message() : "");
    DataBankManager::Instance()->SetConfigData(*config);
    Backend().GetServerTime(WhileAlive(this, &UIManager::GetServerTimeCallback));
}

void UIManager::GetServerTimeCallback(const APIResponse& response) {
    if (response.Error) {
        log::Error("Get Server time error: {}", response.ResponseMessage);
        return GiveUp(response.IsUnreadable ? response.Message() : "");
    }
    DataBankManager::Instance()->SetServerTime(response.ResponseData);
    // Raised before the request goes out, so it is up by the time any report arrives. The same
    // callback is then given for both of the request's outcomes.
    awaitingHomeImages = true;
    const auto answer = WhileAlive(this, &UIManager::GetHomeScreenDynamicImageCallback);
    Backend().GetHomeScreenDynamicImage(answer, answer);
}

void UIManager::GetHomeScreenDynamicImageCallback(const APIResponse& response) {
    // Reads and clears the flag in one step: the first report gets true and goes on, a second gets
    // false and stops. Without this, the home scene could be loaded twice.
    if (!std::exchange(awaitingHomeImages, false)) return;
    const auto images = operations::Read<DynamicImageApiData>(response);
    // The pictures are not essential, so losing them does not cost the player the sign-in.
    if (!images) return OnGetHomeScreenDynamicImageApiFailed();
    SpriteDownloadManager::Instance->SetDynamicImageURLs(
        images, WhileAlive(this, &UIManager::OnHomeScreenImagesReady));
}

void UIManager::OnHomeScreenImagesReady() {
    PostLocation();
    const Ref<DynamicLinkInitializer> link = DynamicLinkInitializer::Instance;
    // With no link enabled, the home scene loads at once. Otherwise it waits until parsing reports
    // back, and the link is reset before the scene loads.
    if (!link || !link->isDynamicLinkEnabled) return LoadHomeScene();
    link->ParseDynamicLink(WhileAlive(this, [=, this] {
        link->Reset();
        LoadHomeScene();
    }));
}

void UIManager::OnGetHomeScreenDynamicImageApiFailed() {
    PostLocation();
    LoadHomeScene();
}

void UIManager::GiveUp(std::string reason) {
    Backend().CloseSceneLoadingPanelSimulation();
    Backend().ShowToast(reason.empty() ? "Could not sign in. Please try again." : reason);
    // Also turns the background on again, which CloseAllScreen may have hidden earlier in
    // LoginCallback.
    ShowLoginPanel();
}

void UIManager::LoadHomeScene() {
    Backend().CloseSceneLoadingPanelSimulation();
    CloseAllScreen();
    LoadHomeSceneComplete();
}

void UIManager::LoadHomeSceneComplete() {
    // Despite the key's name, a nonzero value means the terms have been accepted: OnClick_Accept
    // stores 1. At 0 the popup is shown and the home scene waits for its button.
    if (platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::key_NeedToAcceptPolices)) != 0) {
        return Backend().LoadSceneAsyncCaller(launch::HomeAfterSignIn());
    }
    GenericPopup::instance->ShowPopup(
        {
            .Header = "TERMS AND PRIVACY",
            .Content = "By tapping accept below, you agree to the Quillmoor's <u><link=Terms of "
                       "Use>Terms of Use</link></u> and that you have read and understood the "
                       "<u><link=Privacy Policy>Privacy Policy</link></u>.",
            .YesButtonString = "ACCEPT",
            .YesButtonCallback = WhileAlive(this, &UIManager::OnClick_Accept),
        },
        true);
}

void UIManager::OnClick_Accept() {
    // Accepting needs a network. Offline, nothing is stored, so the terms still count as not
    // accepted.
    if (!Backend().Check_IsInternetAvailable()) return;
    ORVA_SoundManager::Play_ButtonClick();
    // Stored before the scene load starts, so the next sign-in goes straight to the home scene.
    platform::Prefs::SetInt(PrefsKey(keys_Playerprefs::key_NeedToAcceptPolices), 1);
    Backend().LoadSceneAsyncCaller(launch::HomeAfterSignIn());
}

}  // namespace game
