#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/net/api_response.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

struct APIResponse;
class LoginPopup;

/// Links a guest's account after asking whether the address is free, and signs in with it at once.
/// It drives a `LoginPopup`, and comes after it on the same node.
class LinkAccountPopup : public Behaviour {
public:
    /// The user record is up to date: the settings panel closes this and refreshes itself.
    Signal<> onLinked;

    void OnRegisterButtonClicked();
    void LoginUsingEmailAndOTP();

private:
    void OnEnable() override;
    void CanUserLinkCallback(const APIResponse& response);
    void LoginCallback(const APIResponse& response);
    void FindUserByIdCallback(const APIResponse& response);

    Ref<LoginPopup> _loginPopup;
    Ref<ui::Label> _titleText;

    REFLECT(LinkAccountPopup, _loginPopup, _titleText, onLinked, OnRegisterButtonClicked,
            LoginUsingEmailAndOTP);
};

}  // namespace game
