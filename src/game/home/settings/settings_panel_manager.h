#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
class Toggle;
}  // namespace engine::ui

namespace game {

class SettingsChooseKeys;
class TabButton;

/// The settings, in the home scene and in both lobbies. Each choice is stored at once, and read by
/// whatever it concerns when that next starts. The volumes and the quality look after themselves:
/// see `VolumeSlider` and `GraphicsQualityChoice`.
class SettingsPanelManager : public Behaviour {
public:
    void OnClick_Tab(int index);

    void OnClick_Vibration(bool isVibrationOn);
    void OnClick_Vfx(bool isVFXOn);
    void OnClick_ControLayout(bool isRightController);
    /// 0 is English, 1 Tamil, and any other Hindi.
    void OnClick_CommentaryType(int index);
    void clickKeyboardControls();

    void OnConnectButtonClick();
    void OnClick_Logout();
    void OnClick_ClearCache();
    void OnClick_Close();

    void OnClick_Disocrd();
    void OnClick_Email();
    void OnClick_PrivacyPolicy();
    void OnClick_T_And_C();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RefreshUI();
    void SetLoginDetails();
    void ShowTab(int index);

    std::vector<Ref<TabButton>> tabs;
    std::vector<Ref<Node>> pages;

    Ref<ui::Toggle> vibrationSwitch, vfxSwitch;
    Ref<TabButton> go_ConrolLayout_Left, go_ConrolLayout_Right;
    /// English, Tamil and Hindi.
    std::vector<Ref<TabButton>> commentaryButtons;
    Ref<SettingsChooseKeys> keyboardControlsPanel;

    /// For a guest, and for a registered user.
    Ref<Node> _linkObject, MailHolder;
    Ref<Node> _linkAccountPopup;
    Ref<ui::Label> txt_EmailId, txt_CurrentVersion;
    Ref<ui::Button> btn_LogOut;

    REFLECT(SettingsPanelManager, tabs, pages, vibrationSwitch, vfxSwitch, go_ConrolLayout_Left,
            go_ConrolLayout_Right, commentaryButtons, keyboardControlsPanel, _linkObject,
            MailHolder, _linkAccountPopup, txt_EmailId, txt_CurrentVersion, btn_LogOut, OnClick_Tab,
            OnClick_Vibration, OnClick_Vfx, OnClick_ControLayout, OnClick_CommentaryType,
            clickKeyboardControls, OnConnectButtonClick, OnClick_Logout, OnClick_ClearCache,
            OnClick_Close, OnClick_Disocrd, OnClick_Email, OnClick_PrivacyPolicy, OnClick_T_And_C);
};

}  // namespace game
