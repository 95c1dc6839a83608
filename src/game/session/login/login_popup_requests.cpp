/*
 * Sends the login popup's requests and handles their answers: mailing a code, registering, logging
 * in and connecting a guest account to an address. A button's handler starts with Press, puts the
 * popup into a waiting state and passes a callback bound to this popup to the server manager. Both
 * code buttons share one callback, and a successful registration goes on to the same code request
 * by itself. A successful login is handed to UIManager, which carries on the sign-in. The resend
 * wait lives in two fields shared between answers: countdown, the running routine, and lastSent,
 * the address and time of the last code mailed.
 */
#include "game/session/login/login_popup.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/login/ui_manager.h"
#include "game/session/net/convert.h"
#include "game/session/records/sign_in_replies.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game {

// The start of every button that sends something; false without a network.
bool LoginPopup::Press(AnalyticsEvent event) {
    // The sound and the event come before the network check, so a press made offline is still
    // heard and logged.
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(event);
    return ServerManager::Instance->Check_IsInternetAvailable();
}

bool LoginPopup::CheckEmail() {
    if (IsEmailValid(_emailInputField->Text())) return true;
    ShowError("ENTER VALID EMAIL ID");
    return false;
}

// Shows that a code is being sent, and gives the callback for that request.
ReplyCallback LoginPopup::AwaitCode() {
    // SendEmailOTPCallback undoes both of these, so call this only as an argument of a request
    // that is really sent; otherwise the button stays disabled.
    _sendCodeLoadingPanel->SetActive(true);
    _sendCodeButton->SetInteractable(false);
    return WhileAlive(this, &LoginPopup::SendEmailOTPCallback);
}

void LoginPopup::OnSendCodeButtonClicked() {
    // The && keeps the order: a press is logged even if the address is bad, and AwaitCode changes
    // the popup only once both checks have passed.
    if (Press(AnalyticsEvent::click_send_code) && CheckEmail())
        ServerManager::Instance->SendEmailOTP(Email(), AwaitCode());
}

void LoginPopup::OnGuestSendCodeButtonClicked() {
    if (Press(AnalyticsEvent::click_send_code) && CheckEmail())
        ServerManager::Instance->SendGuestEmailOTP(Email(), AwaitCode());
}

// Matches the start of the message in any letter case: "OTP has already been sent to you" counts,
// "Sorry, OTP has already been sent" does not. The FromServer test keeps out failures that were
// worded on this side.
bool LoginPopup::IsCodeAlreadySent(const APIResponse& response) {
    constexpr std::string_view kAlreadySent = "otp has already been sent";
    return response.FromServer && text::Lower(response.Message()).starts_with(kAlreadySent);
}

void LoginPopup::SendEmailOTPCallback(const APIResponse& response) {
    // Any earlier count ends here, whatever the answer, so two routines never count down at once
    // and a refusal leaves none running.
    countdown.Stop();
    _timeLeftText->SetActive(false);
    _sendCodeLoadingPanel->SetActive(false);
    _sendCodeButton->SetInteractable(true);

    // The code already sent is still live, so the player is given where to type it.
    if (response.Error && !IsCodeAlreadySent(response)) {
        // A refusal may carry a JSON record, possibly in quotes, that marks the account as
        // blocked. If it cannot be read, the answer is treated as an ordinary error.
        const auto refusal =
            operations::ReadJson<EmailOTPResponse>(Convert::TrimQuotes(response.ResponseData));
        if (refusal && refusal->is_blocked == 1) {
            if (UIManager::Instance) UIManager::Instance->CloseAllScreen();
            ServerManager::Instance->ShowAccountBlockedPopup(refusal->alert_msg);
        }
        return ShowError(response.Reason());
    }
    // The button and the loading panel are already restored by now. What follows focuses a field
    // and starts a routine, which is only done while the popup is running.
    if (!IsRunning()) return;
    _registerErrorText->SetActive(false);
    _codeTextField->SetActive(true);
    _codeTextField->Focus();
    double wait = _resendOtpInterval;
    // The remembered time is used only if it belongs to the address now in the field; a code sent
    // to another address says nothing about this one's wait.
    const bool again = IsCodeAlreadySent(response) && lastSent && lastSent->email == Email();
    if (again) {
        // The server counts its minute from the code that it mailed, so the field counts what is
        // left of it; an address mailed before this popup was opened gets the whole minute.
        wait = std::clamp(_resendOtpInterval - (Time::RealNow() - lastSent->at), 0.0,
                          static_cast<double>(_resendOtpInterval));
    } else if (!response.Error) {
        // Only a newly mailed code sets the time. An "already sent" answer leaves it alone, so
        // pressing again does not lengthen the wait. With an interval of 60, an answer 25 seconds
        // after the mailing gives a wait of 35; after 70 seconds the difference is -10, which the
        // clamp raises to 0.
        lastSent = SentCode{Email(), Time::RealNow()};
    }
    countdown = StartRoutine(StartResendOTPCountDown(wait));
}

void LoginPopup::OnRegisterButtonClicked() {
    if (!Press(AnalyticsEvent::register_popup_click_register) || !CheckEmail()) return;
    _loginLoadingPanel->SetActive(true);
    _registerButton->SetInteractable(false);
    ServerManager::Instance->NormalRegister(Email(),
                                            WhileAlive(this, &LoginPopup::RegisterCallback));
}

void LoginPopup::RegisterCallback(const APIResponse& response) {
    _loginLoadingPanel->SetActive(false);
    if (response.Error) {
        // Only an error gives the button back; on success the popup moves on to its login
        // elements.
        _registerButton->SetInteractable(true);
        AnalyticsEventRecorder::LogEvent(AnalyticsEvent::register_error,
                                         {{"error", response.Message()}});
        return ShowError(response.Reason());
    }
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::register_, {{"email", Email()}});
    ShowLoginInitialElements();
    // The code is requested without a second press, so no click is logged for it. The address is
    // checked again because the field is read anew here.
    if (CheckEmail()) ServerManager::Instance->SendEmailOTP(Email(), AwaitCode());
}

void LoginPopup::OnLoginButtonClicked() {
    if (!Press(AnalyticsEvent::login_popup_click_login) || !CheckEmail()) return;
    _loginLoadingPanel->SetActive(true);
    _loginButton->SetInteractable(false);
    ServerManager::Instance->LoginUsingEmailAndOTP(Email(), Code(),
                                                   WhileAlive(this, &LoginPopup::LoginCallback));
}

void LoginPopup::LoginCallback(const APIResponse& response) {
    _loginLoadingPanel->SetActive(false);
    if (response.Error) {
        _loginButton->SetInteractable(true);
        AnalyticsEventRecorder::LogEvent(AnalyticsEvent::login_error,
                                         {{"error", response.Message()}});
        return ShowError(response.Reason());
    }
    // Errors have returned above, so UIManager::LoginCallback, which logs login_error too, does
    // not log the same failure twice.
    ServerManager::Instance->ShowSceneLoadingPanel();
    UIManager::Instance->LoginCallback(response);
}

void LoginPopup::GuestRegisterButtonClicked() {
    if (!Press(AnalyticsEvent::click_send_code)) return;
    _registerButton->SetInteractable(false);
    ServerManager::Instance->GuestUserOtpValidation(
        Email(), Code(), WhileAlive(this, &LoginPopup::OnGuestUserValidationSuccessCallback));
}

void LoginPopup::OnGuestUserValidationSuccessCallback(const APIResponse& response) {
    if (response.Error) return ShowError(response.Reason());
    // The current session is not switched to the connected account here. The notice offers logging
    // out, after which the player signs in again.
    GenericPopup::instance->ShowPopup({
        .Header = "NOTICE",
        .Content = "YOUR GUEST ACCOUNT IS SUCCESSFULLY CONNECTED WITH THE " + Email() +
                   "\n PLEASE LOGOUT AND COME BACK.",
        .YesButtonString = "LOGOUT",
        .YesButtonCallback = [] { ServerManager::Instance->Logout(); },
    });
    SetActive(false);
}

}  // namespace game
