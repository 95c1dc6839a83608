#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
class TextField;
}  // namespace engine::ui

namespace game {

class TournamentsPanel;

/// Hands out or takes the entry code of a pot that needs one, and opens the pot once it is
/// accepted.
class ActivationCodePopup : public Behaviour {
public:
    enum class PopupType { GetCode, ApplyCode };

    void Initialize(PopupType type);
    /// Asks whether the pot's paid code is active, and opens the pot if so. The popup stays hidden.
    void GetActivatedCouponCode(const std::string& potId);

    void OnGetCodeButtonClicked();
    void OnApplyCodeButtonClicked();
    void OnCloseButtonClicked() { SetActive(false); }

private:
    void OnGettingActivationCodeResponse(const std::optional<std::string>& code);
    void ActivationCodeResponse(bool accepted);
    void PaidActivationCodeResponse(bool active);
    void Admit();
    Routine ShowErrorMessage(float seconds);

    Ref<TournamentsPanel> tournamentsPanel;
    Ref<Node> txt_WarningText, _loadingPanel;
    Ref<ui::Label> txt_ActivationCodeText;
    Ref<ui::TextField> codeInputField;
    Ref<ui::Button> ApplyCodeButton, GetCodeButton;

    REFLECT(ActivationCodePopup, tournamentsPanel, txt_WarningText, _loadingPanel,
            txt_ActivationCodeText, codeInputField, ApplyCodeButton, GetCodeButton,
            OnGetCodeButtonClicked, OnApplyCodeButtonClicked, OnCloseButtonClicked);
};

}  // namespace game
