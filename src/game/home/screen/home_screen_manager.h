/*
 * Declares the home screen's handlers and the scene objects they work on. The REFLECT list names
 * the node references and click handlers, while the refresh flag stays out of it as plain runtime
 * state.
 */
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
class Rect;
}  // namespace engine::ui

namespace game {

/// The screen that offers the free and the tradeable game side by side.
class HomeScreen_Manager : public Behaviour {
public:
    void UpdateUserProfileTopPanel();
    void OnClick_Profile(bool isActive);
    void OnClick_Setting(bool isActive);
    void OnClick_Mode(const std::string& scene);
    // Shares the whole path of OnClick_Mode, so a change there affects the free mode's button as
    // well.
    void Onclick_F2PMode(const std::string& scene) { OnClick_Mode(scene); }
    /// Enters the home scene with a fresh user record.
    void Onclick_NFTMode();
    void OnClick_Quit_Yes();
    void OnClick_FaceBook();
    void OnClick_Discord();
    void OnClick_Insta();

private:
    void Awake() override;
    void Update() override;
    void OnBackKey();
    void ShowPanels(bool profile, bool settings);

    // These two may be absent, so each use tests them first; the other references are used without
    // such a test.
    OptionalRef<Node> panel_Setting, panel_Profile;
    Ref<ui::Label> txt_NickName, txt_VrdLevel, txt_NvrdLevel;
    Ref<ui::Image> img_Profile;
    Ref<Node> go_VRDLock, go_VRDLevel, panel_VRDWarning;
    Ref<ui::Rect> freeButton, tradeableButton;
    // True from the start of a user data refresh until its reply.
    bool isRefreshingData = false;

    REFLECT(HomeScreen_Manager, panel_Setting, panel_Profile, txt_NickName, txt_VrdLevel,
            txt_NvrdLevel, img_Profile, go_VRDLock, go_VRDLevel, panel_VRDWarning, freeButton,
            tradeableButton, OnClick_Profile, OnClick_Setting, OnClick_Mode, Onclick_F2PMode,
            Onclick_NFTMode, OnClick_Quit_Yes, OnClick_FaceBook, OnClick_Discord, OnClick_Insta);
};

}  // namespace game
