#include "classic_test.h"
#include "engine/core/clock.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/settings/settings_ui_manager.h"
#include "game/legacy/tutorial/tutorial_controller.h"
#include "game/presentation/replays/wagon_wheel_view.h"
#include "support/ui_test.h"

namespace game {
namespace {

using platform::Prefs;

class ClassicSettingsTest : public ClassicTest {
protected:
    void OpenSettings() {
        Open();
        Drive("tap TopBar/Tools/SettingsButton\nwait control \"CLEAR MATCHES\"");
    }
    static Ref<SettingsUIManager> Settings() { return The<SettingsUIManager>(); }
};

TEST_F(ClassicSettingsTest, ChoosersGoRoundTheirEndsAndStoreWhatTheyShow) {
    OpenSettings();
    Drive("tap CameraTab");
    EXPECT_EQ(TextAt("BatsmanCam/Name"), "Behind the batsman");
    EXPECT_EQ(TextAt("BowlerCam/Name"), "End on");
    Drive("tap BatsmanCam/Prev");
    EXPECT_EQ(TextAt("BatsmanCam/Name"), "High");
    EXPECT_EQ(Prefs::GetInt("PREFS_BATSMAN_CAM_ID"), 3);
    Drive("tap BatsmanCam/Next");
    EXPECT_EQ(Prefs::GetInt("PREFS_BATSMAN_CAM_ID"), 1);
    Drive("tap BowlerCam/Next\ntap BowlerCam/Next");
    EXPECT_EQ(TextAt("BowlerCam/Name"), "Broadcast");
    EXPECT_EQ(Prefs::GetInt("PREFS_BOWLER_CAM_ID"), 1);
    EXPECT_EQ(TextAt("BattingControl/Name"), "Buttons only");
    Drive("tap BattingControl/Next");
    // The match takes 1 for its stick.
    EXPECT_EQ(Prefs::GetInt("PREFS_JOYSTICK_CONTROLS"), 1);
    EXPECT_TRUE(Visible("Pages/Camera"));
    EXPECT_FALSE(Visible("Pages/Graphics"));

    Drive("tap PanelSettingsPopup/Frame/Close\nrestart\nwait scene SceneHome\nwait 0.5");
    // A new run is a new visit: the wheel, with its spin still to take, opens by itself again.
    At("PanelPopup")->SetActive(false);
    At("SpinPanel")->SetActive(false);
    Drive("tap TopBar/Tools/SettingsButton\ntap CameraTab");
    EXPECT_EQ(TextAt("BattingControl/Name"), "Stick and buttons");
    EXPECT_EQ(TextAt("BowlerCam/Name"), "Broadcast");
    // The stick's own switch says the same.
    EXPECT_TRUE(At("Misc/Joystick/Switch")->Get<ui::Toggle>()->IsOn());
}

TEST_F(ClassicSettingsTest, TheCommentaryTabShowsTheLanguageChosenOnTheHome) {
    Open();
    for (const auto& [button, hindi] : {std::pair{"Hindi", true}, std::pair{"English", false}}) {
        Drive(
            fmt::format("tap Extras/Language\ntap PanelCommentary/Frame/Buttons/{}\n"
                        "tap TopBar/Tools/SettingsButton\ntap CommentaryTab",
                        button));
        EXPECT_EQ(At("Languages/Hindi")->Get<ui::Toggle>()->IsOn(), hindi) << button;
        EXPECT_EQ(At("Languages/English")->Get<ui::Toggle>()->IsOn(), !hindi) << button;
        Drive("tap PanelSettingsPopup/Frame/Close");
    }
}

TEST_F(ClassicSettingsTest, SwitchesStoreTheirOwnKeysOnly) {
    OpenSettings();
    Drive("tap MiscTab");
    // The home stores no ball tracking and no wagon wheel; their switches keep it so.
    ASSERT_EQ(Prefs::GetInt("PREFS_HAWK_EYE", 1), 0);
    Drive("tap Misc/HawkEye/Switch\ntap Misc/WagonWheel/Switch");
    EXPECT_EQ(Prefs::GetInt("PREFS_HAWK_EYE", 1), 0);
    EXPECT_EQ(Prefs::GetInt("PREFS_WAGON_WHEEL", 1), 0);
    Drive("tap Misc/BallTrail/Switch\ntap Misc/Joystick/Switch");
    EXPECT_EQ(Prefs::GetInt("PREFS_ENABLE_BALLTRAIL", 1), 0);
    EXPECT_EQ(Prefs::GetInt("PREFS_JOYSTICK_CONTROLS"), 1);

    // With no commentary in the scene, the volume is still kept.
    Drive("tap AudioTab");
    At("Audio/Commentary/Slider")->Get<ui::Slider>()->SetValue(0.3f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("PREFS_COMM_VOL"), 0.3f);

    // A career match's tutorials may not be switched off.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatCareer);
    Drive("tap PanelSettingsPopup/Frame/Close\ntap TopBar/Tools/SettingsButton");
    EXPECT_FALSE(At("Misc/Tutorials/Switch")->Get<ui::Toggle>()->Interactable());
}

TEST_F(ClassicSettingsTest, GraphicsLevelsAndTheirDesktopFirstRun) {
    OpenSettings();
    // The home chose the first level from this machine's processors; opening the panel keeps it.
    const int first = Prefs::GetInt("PREFS_GRAPHICS_LEVEL");
    EXPECT_GE(first, 1);
    Drive("tap Levels/Low");
    EXPECT_EQ(Prefs::GetInt("PREFS_GRAPHICS_LEVEL"), 1);
    Drive("tap PanelSettingsPopup/Frame/Close\ntap TopBar/Tools/SettingsButton");
    EXPECT_EQ(Prefs::GetInt("PREFS_GRAPHICS_LEVEL"), 1);
    Settings()->ShowToastMsg("ONE");
    RunFor(1);
    Settings()->ShowToastMsg("TWO");
    RunFor(1.2f);
    // Each toast clears the text two seconds after it began, even over a newer one.
    EXPECT_EQ(TextAt("Toast/Text"), "");
}

// The panel as a match would hold it: beside the match's tutorials and its wagon wheel.
constexpr auto kInMatch = R"xml(
  <Node name="Settings" prefab="Classic/Settings" active="true">
    <Edit path="."><SettingsUIManager isGameScene="true" tutController="@Tutorial" wagon="@Wheel"/></Edit>
  </Node>
  <Node name="Tutorial">
    <TutorialController battingTutorial="none" bowlingTutorial="none" matchManager="none"
                        pauseMenuOnToggle="@On" pauseMenuOffToggle="@Off"/>
    <Node name="On"><Toggle isOn="true"/></Node>
    <Node name="Off"><Toggle isOn="false"/></Node>
  </Node>
  <Node name="Wheel">
    <WagonWheelView brain="none" virtualCamera1="none" virtualCamera2="none" focusPoint="none"
                    ui="none" matchManager="none" ball="none" boundaryCollider="none"
                    bowlingController="none" battingController="none" strikeController="none"
                    fielderController="none" stumpController="none" cameraManager="none"
                    curtain="none" PanelInfo="none" txtInfo="none" TraceRendererGroup="none"
                    ballTraceRendererHolder="none" whiteBall="none" redBall="none" greenBall="none"
                    blueBall="none" yellowBall="none" orangeBall="none" ballTraceRoutEndPoint="none"
                    ballTraceRoutEndPointHolder="none"/>
  </Node>)xml";

using SettingsInMatchTest = UiTest;

TEST_F(SettingsInMatchTest, TheSwitchesReachTheMatchsTutorialsAndReplays) {
    Prefs::DeleteAll();
    BuildCanvas(kInMatch);
    const Ref<SettingsUIManager> settings = The<SettingsUIManager>();
    // A match stops while its settings are open.
    EXPECT_EQ(Time::Scale(), 0);

    // The tutorials may not be switched on in the middle of a match: the controller keeps them off
    // and shows so on the pause menu.
    const Ref<ui::Toggle> tutorials = NodeAt("Misc/Tutorials/Switch")->Get<ui::Toggle>();
    tutorials->SetOnSilently(false);
    settings->UpdateToggle_Tutorials();
    tutorials->SetOnSilently(true);
    settings->UpdateToggle_Tutorials();
    EXPECT_EQ(Prefs::GetInt("PREFS_TUTORIALS", 1), 0);
    EXPECT_TRUE(NodeAt("Tutorial/Off")->Get<ui::Toggle>()->IsOn());

    const Ref<WagonWheelView> wheel = The<WagonWheelView>();
    wheel->enable = true;
    settings->SetWagonWheel();
    EXPECT_FALSE(wheel->enable);
    settings->SetHawkEye();  // The match has no ball tracking: nothing to switch off.
}

}  // namespace
}  // namespace game
