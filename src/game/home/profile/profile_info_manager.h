#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
class TextField;
}  // namespace engine::ui

namespace game {

class TabButton;

/// The user's profile: picture, flag and nickname, which can be changed here, and the career on
/// each side.
class ProfileInfo_Manager : public Behaviour {
public:
    /// The avatar, the flag or the nickname has changed.
    static inline Event<> OnValueChange_ProfileData;

    void Set_ProifelData();
    void ShowTradableStatsData();
    void ShowNonTradableStatsData();

    void Show_Avtar();
    /// Only a preview, until `OnClick_Use`.
    void OnClick_ProfileSelect(int index);
    void OnClick_Use();
    void Show_FlagSelect_Popup(bool isActive);
    void OnClick_Flag(const std::string& flagId);

    void OnEndEdit_Nickname();
    void OnClick_ProfileText();

    /// "0%", or at least two digits.
    static std::string WinPercentageText(int wins, int matches);

private:
    void OnEnable() override;
    void Start() override;
    void ShowIdentity();
    void Show_XPData();
    void ShowStats(bool tradable);
    void PreviewAvatar(int index);
    void ResetNickname();
    void ShowWarningPopup(std::string content);

    Ref<ui::Image> img_Profile, img_Flag, img_mmrBatch;
    Ref<ui::Label> txt_CountryName, txt_Playerlevel, txt_currentXp_VRD, txt_MMR, txt_MmrTitle;

    Ref<ui::TextField> inputField_NickName;
    Ref<Node> img_userNameEditIcon;
    Ref<ui::Label> txt_NameWarningMsg;
    /// Holds the message.
    Ref<Node> nameWarning;

    Ref<TabButton> btn_Tradable, btn_NonTradable;
    Ref<ui::Label> txt_totalmatches, txt_WinPercantage, txt_totalWins, txt_totalSixs,
        txt_currentStreak, txt_PowerUpLeft;
    Ref<Node> go_PowerUpsLeft;

    Ref<Node> panel_Avtar, panel_Flag;
    Ref<ui::Image> img_Profile_AvatarTab;
    /// The choosers' buttons: avatars by index, and flags named by their ids.
    std::vector<Ref<TabButton>> selected_Avatar, selected_Flag;

    int selectedAvtarIndex = 0;
    tween::Sequence warning;

    REFLECT(ProfileInfo_Manager, img_Profile, img_Flag, img_mmrBatch, txt_CountryName,
            txt_Playerlevel, txt_currentXp_VRD, txt_MMR, txt_MmrTitle, inputField_NickName,
            img_userNameEditIcon, txt_NameWarningMsg, nameWarning, btn_Tradable, btn_NonTradable,
            txt_totalmatches, txt_WinPercantage, txt_totalWins, txt_totalSixs, txt_currentStreak,
            txt_PowerUpLeft, go_PowerUpsLeft, panel_Avtar, panel_Flag, img_Profile_AvatarTab,
            selected_Avatar, selected_Flag, ShowTradableStatsData, ShowNonTradableStatsData,
            Show_Avtar, OnClick_ProfileSelect, OnClick_Use, Show_FlagSelect_Popup, OnClick_Flag,
            OnEndEdit_Nickname, OnClick_ProfileText);
};

}  // namespace game
