/*
 * Drives the form for the address and the code: which buttons show, when they can be pressed, and
 * the timed error and resend texts. Enabling the popup resets it, and both modes go through
 * `ShowMode`, which starts from `ClearForm`. After that the field handlers switch the buttons as
 * the player types. The error and the countdown each run as a routine whose handle is kept, so
 * that it can be stopped.
 */
#include "game/session/login/login_popup.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/login/ui_manager.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game {
namespace {

constexpr int kCodeLength = 6;

}  // namespace

REGISTER(LoginPopup);

bool LoginPopup::IsEmailValid(const std::string& email) {
    // The address may stand anywhere in the text, so one character before the "@" decides.
    static const std::regex address(
        R"([a-z0-9!#$%&'*+/=?^_`{|}~-]@[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.[a-z0-9])");
    return std::regex_search(email, address);
}

std::string LoginPopup::Email() const {
    return text::Trim(_emailInputField->Text());
}

std::string LoginPopup::Code() const {
    return text::Trim(_codeTextField->Text());
}

void LoginPopup::ResetUI() {
    // Without a `UIManager` there is no mode to ask for, so the form takes its guest linking
    // state.
    if (!UIManager::Instance) return GuestUserConnectUiReset();
    _emailInputField->SetText("");
    const bool login = UIManager::Instance->GetAuthMethod() == AuthMethod::Login;
    AnalyticsEventRecorder::LogEvent(login ? AnalyticsEvent::view_login_popup
                                           : AnalyticsEvent::view_register_popup);
    ShowMode(login);
}

void LoginPopup::ShowLoginInitialElements() {
    ShowMode(true);
}

void LoginPopup::ShowRegisterInitialElements() {
    ShowMode(false);
}

void LoginPopup::ShowMode(bool login) {
    // Cleared first, because the lines below build on its defaults. The typed address survives, so
    // changing the mode does not lose it.
    ClearForm();
    _titleText->SetText(login ? "LOGIN" : "REGISTER");
    NewToVek->SetActive(login);
    AlreadyRegistered->SetActive(!login);
    _sendCodeButton->SetActive(login);
    _loginButton->SetActive(login);
    _registerButton->SetActive(!login);
    _registerButton->SetInteractable(true);
}

void LoginPopup::GuestUserConnectUiReset() {
    _emailInputField->SetText("");
    ClearForm();
    _registerButton->SetInteractable(false);
}

// Everything but the address.
void LoginPopup::ClearForm() {
    // Stopped before the controls are reset, or a running countdown would go on to change the
    // timer text and the send button.
    countdown.Stop();
    _codeTextField->SetText("");
    _codeTextField->SetActive(false);
    _timeLeftText->SetActive(false);
    _registerErrorText->SetActive(false);
    _sendCodeLoadingPanel->SetActive(false);
    _loginLoadingPanel->SetActive(false);
    _sendCodeButton->SetInteractable(true);
    _loginButton->SetInteractable(false);
}

void LoginPopup::OnEmailFieldValueChange(const std::string& email) {
    _sendCodeButton->SetInteractable(IsEmailValid(email));
    _registerButton->SetInteractable(IsEmailValid(email));
}

void LoginPopup::OnCodeFieldValueChange(const std::string& code) {
    // Both fields count: five characters keep the buttons off even with a valid address, and six
    // or more enable them only with one.
    const bool complete =
        text::Length(code) >= kCodeLength && IsEmailValid(_emailInputField->Text());
    _loginButton->SetInteractable(complete);
    _registerButton->SetInteractable(complete);
}

void LoginPopup::OnCloseButtonClicked() {
    // This also stops a pending hiding of the error, whose text is then hidden by `ClearForm` at
    // the next reset.
    StopAllRoutines();
    ORVA_SoundManager::Play_ButtonClick();
    UIManager::Instance ? UIManager::Instance->GoBack() : SetActive(false);
}

void LoginPopup::ShowError(const std::string& msg, float time) {
    if (!IsRunning()) return;
    ORVA_SoundManager::Play_Foul();
    _registerErrorText->SetText(msg);
    _registerErrorText->SetActive(true);
    // The old timer would hide the new message too early: 7 seconds into an 8-second error, a new
    // one would vanish after 1 second.
    errorDisplay.Stop();
    errorDisplay = StartRoutine(HideErrorAfter(time));
}

Routine LoginPopup::HideErrorAfter(float seconds) {
    co_await RealSeconds(seconds);
    _registerErrorText->SetActive(false);
}

Routine LoginPopup::StartResendOTPCountDown(double seconds) {
    _sendCodeButton->SetInteractable(false);
    _timeLeftText->SetActive(true);
    // The time left is measured against a fixed end, so waits that overrun do not add up.
    const double end = Time::RealNow() + seconds;
    for (double left = seconds; left > 0; left = end - Time::RealNow()) {
        // The whole seconds still to wait once this one is over: a minute reads "00:59" at once,
        // where its rounding read "00:60", and "00:00" in its last second.
        const auto whole = std::max(static_cast<long>(std::ceil(left)) - 1, 0L);
        // With 90 seconds left, `whole` is 89 and the text reads "01:29 sec(s)".
        _timeLeftText->SetText(fmt::format("{:02}:{:02} sec(s)", whole / 60, whole % 60));
        // The last wait is cut to what is left, for example 0.4 seconds, so the button does not
        // come back late.
        co_await RealSeconds(static_cast<float>(std::min(1.0, left)));
    }
    _sendCodeButton->SetInteractable(true);
    _timeLeftText->SetActive(false);
}

}  // namespace game
