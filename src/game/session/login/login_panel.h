#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace game {

/// The three ways in. It binds its buttons itself.
class LoginPanel : public Behaviour {
    void Awake() override;
    void OnEnable() override;
    void OnLoginButtonClicked();
    void OnRegisterButtonClicked();
    void OnGuestButtonClicked();

    Ref<ui::Button> _loginButton, _registerButton, _guestButton;

    REFLECT(LoginPanel, _loginButton, _registerButton, _guestButton);
};

}  // namespace game
