#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

/// Says why a match ticket was refused. Its prefab is "Session/GameAuthErrorPopup".
class GameAuthErrorPopup : public Behaviour {
public:
    void ShowPopup(const std::string& content);
    /// Offers to top up the wallet, in place of OK.
    void ShowRechargePopup(const std::string& content);
    Ref<ui::Button> GetOkayButton() const { return OkButton; }
    /// In the matchmaking scene, this also goes home.
    void Close();
    /// True shows the button.
    void hideRechargeBtn(bool shown);
    void RechargeButtonClicked();

private:
    Ref<ui::Label> _contentText;
    Ref<ui::Button> RechargeButton, OkButton;

    REFLECT(GameAuthErrorPopup, _contentText, RechargeButton, OkButton, Close,
            RechargeButtonClicked);
};

}  // namespace game
