#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/net/api_response.h"
#include "game/session/services/analytics_event.h"

namespace engine::ui {
class Button;
class Label;
class TextField;
}  // namespace engine::ui

namespace game {

struct APIResponse;

/// Asks for an e-mail address and the code that is sent to it. In the sign-in scene it logs in or
/// registers; anywhere else it links the guest's account to the address.
class LoginPopup : public Behaviour {
public:
    /// Whether the text holds a lower-case address anywhere.
    static bool IsEmailValid(const std::string& email);

    void ResetUI();
    void ShowLoginInitialElements();
    void ShowRegisterInitialElements();
    void GuestUserConnectUiReset();
    /// With the error sound, for that many real seconds. It replaces the last one.
    void ShowError(const std::string& msg, float time = 8);

    void OnEmailFieldValueChange(const std::string& email);
    void OnCodeFieldValueChange(const std::string& code);
    void OnCloseButtonClicked();
    void OnSendCodeButtonClicked();
    void OnRegisterButtonClicked();
    void OnLoginButtonClicked();
    void OnGuestSendCodeButtonClicked();
    void GuestRegisterButtonClicked();

    /// After a registration, this goes on to send the code.
    void RegisterCallback(const APIResponse& response);

    /// Both without white space round them.
    std::string Email() const;
    std::string Code() const;

private:
    void OnEnable() override { ResetUI(); }
    void ClearForm();
    void ShowMode(bool login);
    static bool Press(AnalyticsEvent event);
    bool CheckEmail();
    ReplyCallback AwaitCode();
    /// The server's refusal of a second code within the minute: the first is still live.
    static bool IsCodeAlreadySent(const APIResponse& response);
    void SendEmailOTPCallback(const APIResponse& response);
    void LoginCallback(const APIResponse& response);
    void OnGuestUserValidationSuccessCallback(const APIResponse& response);
    /// Counts down from that many real seconds to when another code may be asked for.
    Routine StartResendOTPCountDown(double seconds);
    Routine HideErrorAfter(float seconds);

    Ref<ui::Label> _titleText, _timeLeftText, _registerErrorText;
    /// The hints that lead to the other mode.
    Ref<Node> NewToVek, AlreadyRegistered;
    Ref<ui::TextField> _emailInputField, _codeTextField;
    Ref<ui::Button> _sendCodeButton, _loginButton, _registerButton;
    Ref<Node> _sendCodeLoadingPanel, _loginLoadingPanel;
    /// Real seconds before another code may be asked for.
    float _resendOtpInterval = 60;

    RoutineHandle errorDisplay, countdown;

    /// The address that the last code was mailed to from here, and when, in real seconds: a code
    /// asked for again within the server's minute counts down what is left of it.
    struct SentCode {
        std::string email;
        double at = 0;
    };
    std::optional<SentCode> lastSent;

    REFLECT(LoginPopup, _titleText, _timeLeftText, _registerErrorText, NewToVek, AlreadyRegistered,
            _emailInputField, _codeTextField, _sendCodeButton, _loginButton, _registerButton,
            _sendCodeLoadingPanel, _loginLoadingPanel, _resendOtpInterval, ShowLoginInitialElements,
            ShowRegisterInitialElements, OnEmailFieldValueChange, OnCodeFieldValueChange,
            OnCloseButtonClicked, OnSendCodeButtonClicked, OnRegisterButtonClicked,
            OnLoginButtonClicked, OnGuestSendCodeButtonClicked, GuestRegisterButtonClicked);
};

}  // namespace game
