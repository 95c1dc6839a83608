#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

/// Tells the player that the account is blocked, and offers one mail to the support a run.
class AccountBlockedPopup : public Behaviour {
public:
    void Show(const std::string& message);
    void Onclick_ClaimFile();
    void OnCLick_Okay();

private:
    Ref<ui::Label> _contentText;
    Ref<ui::Button> btn_claimFile;

    REFLECT(AccountBlockedPopup, _contentText, btn_claimFile, Onclick_ClaimFile, OnCLick_Okay);
};

}  // namespace game
