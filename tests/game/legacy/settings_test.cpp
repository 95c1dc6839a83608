#include "classic_test.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/settings/settings_ui_manager.h"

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
    Drive("tap BattingControl/Next");
    EXPECT_EQ(Prefs::GetInt("PREFS_JOYSTICK_CONTROLS"), 1);
    EXPECT_TRUE(Visible("Pages/Camera"));
    EXPECT_FALSE(Visible("Pages/Graphics"));

    Drive("tap PanelSettingsPopup/Frame/Close\nrestart\nwait scene SceneHome\nwait 0.5");
    At("PanelPopup")->SetActive(false);
    Drive("tap TopBar/Tools/SettingsButton\ntap CameraTab");
    EXPECT_EQ(TextAt("BattingControl/Name"), "Buttons only");
    EXPECT_EQ(TextAt("BowlerCam/Name"), "Broadcast");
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

}  // namespace
}  // namespace game
