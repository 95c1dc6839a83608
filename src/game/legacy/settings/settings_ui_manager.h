#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace game {

class CommentryManager;
class HawkEyeView;
class TutorialController;
class WagonWheelView;

/// The settings of the single-player game of old, in five tabs: graphics, sounds, commentary,
/// cameras and controls, and the rest. In a match it is the pause menu, and stops the clock.
class SettingsUIManager : public Behaviour {
public:
    static constexpr auto GRAPHICS_MSG =
        "NOTE: YOUR DEVICE IS NOT COMPATIBLE FOR HIGH GRAPHICS SETTINGS";

    int curBattingControlId = 1, curBatsmanCamId = 1, curBowlerCamId = 1;

    void SetQuality();
    void SetGraphicsHighButton();
    void SetGraphicsMedButton();
    void SetGraphicsLowButton();
    static int GetQualityIndex(const std::string& name);
    static int GetProcessorCount();
    void InitSettingsUI();
    void UpdateUI();
    void OnBatsmanNextCamSelected();
    void OnBatsmanPrevCamSelected();
    void OnBowlerNextCamSelected();
    void OnBowlerPrevCamSelected();
    void OnBattingNextSelected();
    void OnBattingPrevSelected();
    void OnSFXVolumeChanged();
    void OnBGMVolumeChanged();
    void OnCommentaryVolumeChanged();
    void OnCrowdVolumeChanged();
    void SetCrowdVolume();
    void UpdateMisc();
    void UpdateToggle_Replay();
    void UpdateToggle_BallTrail();
    void UpdateToggle_CheerLeaders();
    void UpdateToggle_JoyStick();
    void UpdateToggle_Tutorials();
    void UpdateToggle_HawkEye();
    void UpdateToggle_WagonWheel();
    /// Switches the match's wagon wheel off, where the scene has one.
    void SetWagonWheel();
    /// Switches the match's ball tracking off, where the scene has one.
    void SetHawkEye();
    void CloseSettings();
    void ClearAllMatches();
    void ClearCareerMatchData();
    void CopyToClipBoard();
    void ShowToastMsg(const std::string& msg);

private:
    void ShowCommentaryLanguage();
    /// Pictures and names of one of the three choosers.
    struct Chooser {
        std::vector<Asset<Sprite>> images;
        std::vector<std::string> names;
        Ref<ui::Image> image;
        Ref<ui::Label> name;

        REFLECT(Chooser, images, names, image, name);
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Click();
    void ColourGraphics(int level);
    void ApplyLevel(int level);
    static void Show(const Chooser& chooser, int position);
    /// Moves a choice on or back, round the ends, and shows it.
    static int Step(const Chooser& chooser, int position, int by);
    /// The stored position, 1 to the count of the chooser's pictures.
    static int StoredChoice(const Chooser& chooser, const char* key, int fallback);
    Routine Toast(std::string msg);

    Ref<Node> PanelGraphics, PanelAudio, PanelCommentary, PanelCamera, PanelMisc;
    Ref<ui::Toggle> toggleGraphics, toggleAudio, toggleCommentary, toggleCamera, toggleMisc;
    /// Low, Medium and High.
    std::vector<Ref<ui::Image>> graphicsButtons;
    Ref<ui::Label> txtGraphicsInfo;
    Ref<ui::Toggle> toggleEnglish, toggleHindi;
    Chooser battingControl, batsmanCam, bowlerCam;
    OptionalRef<ui::Slider> sfxSlider, bgmSlider, crowdSlider, commentarySlider;
    OptionalRef<AudioSource> crowdLoop, crowdCheerup;
    Ref<ui::Toggle> toggleTutorials, toggleReplay, toggleHawkeye, toggleWagonwheel, toggleBallTrail,
        toggleCheerLeaders, toggleJoystick;
    bool isGameScene = false;
    Ref<Node> ButtonResetMatches;
    Ref<ui::Label> ToastText;
    Ref<Node> sfxObj, bgmObj, commObj;
    Ref<CommentryManager> commManager;
    /// A match's replay views and its tutorials; the home has none of them.
    OptionalRef<WagonWheelView> wagon;
    OptionalRef<HawkEyeView> hawkeye;
    OptionalRef<TutorialController> tutController;
    bool filling = false;

    REFLECT(SettingsUIManager, PanelGraphics, PanelAudio, PanelCommentary, PanelCamera, PanelMisc,
            toggleGraphics, toggleAudio, toggleCommentary, toggleCamera, toggleMisc,
            graphicsButtons, txtGraphicsInfo, toggleEnglish, toggleHindi, battingControl,
            batsmanCam, bowlerCam, sfxSlider, bgmSlider, crowdSlider, commentarySlider, crowdLoop,
            crowdCheerup, toggleTutorials, toggleReplay, toggleHawkeye, toggleWagonwheel,
            toggleBallTrail, toggleCheerLeaders, toggleJoystick, wagon, hawkeye, tutController,
            isGameScene, ButtonResetMatches, ToastText, SetGraphicsHighButton, SetGraphicsMedButton,
            SetGraphicsLowButton, UpdateUI, OnBatsmanNextCamSelected, OnBatsmanPrevCamSelected,
            OnBowlerNextCamSelected, OnBowlerPrevCamSelected, OnBattingNextSelected,
            OnBattingPrevSelected, OnSFXVolumeChanged, OnBGMVolumeChanged,
            OnCommentaryVolumeChanged, OnCrowdVolumeChanged, UpdateMisc, UpdateToggle_Replay,
            UpdateToggle_BallTrail, UpdateToggle_CheerLeaders, UpdateToggle_JoyStick,
            UpdateToggle_Tutorials, UpdateToggle_HawkEye, UpdateToggle_WagonWheel, SetWagonWheel,
            SetHawkEye, CloseSettings, ClearAllMatches, ClearCareerMatchData, CopyToClipBoard,
            ShowToastMsg);
};

}  // namespace game
