/*
 * Offers login, registration and guest play, and passes the choice on to `UIManager`. Login and
 * registration open the same popup with a different `AuthMethod`, while the guest's way skips the
 * popup and signs in directly.
 */
#include "game/session/login/login_panel.h"

#include "engine/ui/button.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/login/ui_manager.h"
#include "game/session/services/analytics_event.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game {

REGISTER(LoginPanel);

void LoginPanel::Awake() {
    _loginButton->onClick.Add(this, &LoginPanel::OnLoginButtonClicked);
    _registerButton->onClick.Add(this, &LoginPanel::OnRegisterButtonClicked);
    _guestButton->onClick.Add(this, &LoginPanel::OnGuestButtonClicked);
}

void LoginPanel::OnEnable() {
    // The page view is logged from here, so it counts each time the panel is enabled and not just
    // its creation.
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::view_login_page);
}

void LoginPanel::OnLoginButtonClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::login_page_click_login);
    UIManager::Instance->ShowLoginPopup(AuthMethod::Login);
}

void LoginPanel::OnRegisterButtonClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::login_page_click_register);
    UIManager::Instance->ShowLoginPopup(AuthMethod::Register);
}

void LoginPanel::OnGuestButtonClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    // The loading panel goes up before the sign-in starts, so it already covers the wait.
    ServerManager::Instance->ShowSceneLoadingPanel();
    UIManager::Instance->LoginAsGuest();
}

}  // namespace game
