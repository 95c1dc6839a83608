/*
 * Drives the settings page by taps and key presses and checks a choice in up to three places: on
 * the page, in the stored Prefs and in the running game. A test first goes to the home screen and
 * then calls Open, because the page is reached from a button there. After a restart the home has
 * to be settled by its steps file before the page is opened again. What is read then has outlived
 * the objects that took the choice.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect.h"
#include "game/home/display/quality_settings_for_game.h"
#include "game/presentation/audio/stored_volume.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "home_test.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Prefs;

class SettingsTest : public HomeTest {
protected:
    // Needs a screen with SettingsButton, the home or a lobby. The controls of the account tab can
    // be tapped straight afterwards; those for sounds, keys and quality need their own tab tapped
    // first.
    void Open() { Drive("tap SettingsButton\nwait control AccountTab\nwait 1"); }

    /// Taps a slider that far along its track.
    void Slide(const std::string& row, float share) {
        // The box and the tap command count y from opposite edges, hence the subtraction from the
        // screen's height. A share outside 0 to 1 gives a point beside the track.
        const ui::Box track = ui::Rect::Of(At(row + "/Controls/Slider/Track"))->ScreenBox();
        const Vec2 point = track.At({share, 0.5f});
        Drive(fmt::format("tap {} {}", point.x, options.size.y - point.y));
    }
    // Text that does not begin with a number makes std::stoi throw, which fails the test; anything
    // after the digits is ignored.
    static int VolumeShown(const std::string& row) {
        return std::stoi(TextAt(row + "/Controls/Value"));
    }
    static std::string KeyShown(const std::string& slot) { return TextAt(slot + "/Cap/Name"); }
};

TEST_F(SettingsTest, ChoicesLastOverARestartAndHoldInTheNextMatch) {
    GoHome();
    Open();
    Drive("tap SoundsTab");
    EXPECT_EQ(VolumeShown("SoundVolume"), 100);
    // Shares between whole percents show which way a volume goes: 0.295 has to read 29 and play at
    // 0.29, and 0.605 has to play at 0.6. The tap at -0.02 lands just left of the track and has to
    // give 0, not a negative volume.
    Slide("SoundVolume", 0.295f);
    Slide("MusicVolume", -0.02f);
    Slide("CommentaryVolume", 0.605f);
    Drive("tap Tamil\ntap OthersTab\ntap Low\ntap LeftSide\ntap Vibration/Controls/Switch");
    Drive("tap ChangeKeys\ntap LoftKey\nkey press L\ntap Keys/Frame/Close");

    Drive("restart\nwait scene MainScene_NFTMode");
    DriveFile("steps/settle_home.drive");
    Open();
    Drive("tap SoundsTab");
    EXPECT_EQ(VolumeShown("SoundVolume"), 29);
    EXPECT_EQ(VolumeShown("MusicVolume"), 0);
    EXPECT_TRUE(Visible("Tamil/Marker"));
    Drive("tap OthersTab");
    for (const char* mark : {"Low/Marker", "LeftSide/Marker", "Vibration/Controls/Switch/Off"})
        EXPECT_TRUE(Visible(mark)) << mark;

    Drive(
        "match \"Marina Maidan\"\nwait control \"Ready\"\ntap \"Ready\"\nwait control LoftButton "
        "90\nwait 1");
    EXPECT_EQ(Quality::level, QualityLevel::Fastest);
    EXPECT_FLOAT_EQ(EffectsVolume(), 0.29f);
    // The left-side layout swaps the halves of the screen: the loft button stands left of the
    // middle and the shot stick right of it.
    EXPECT_LT(At("LoftButton")->Position().x, options.size.x / 2);
    EXPECT_GT(At("ShotStick")->Position().x, options.size.x / 2);
    EXPECT_EQ(At("LoftButton")
                  ->FindDescendant("KeyHint")
                  ->GetInChildren<ui::Label>(Inactive::Include)
                  ->Text(),
              "L");

    // The clip need not be there as soon as the comment is asked for, so the test runs on until
    // the source has one. Its path then tells the language chosen before the restart.
    CommentaryManager::Instance->PlayComment(CommentTypes{});
    const Ref<AudioSource> voice = CommentaryManager::Instance->node->GetInChildren<AudioSource>();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(voice->Clip()); }, 2));
    EXPECT_TRUE(voice->Clip().Path().starts_with("Commentary/Tamil/")) << voice->Clip().Path();
    EXPECT_FLOAT_EQ(voice->Volume(), 0.6f);
}

TEST_F(SettingsTest, ASoftwareRendererStartsAtTheLowestQualityAndTheChoiceStands) {
    using Levels = QualitySettingsForGame;
    GoHome();
    // A reference, so a name written here is what the later quality calls read.
    platform::DeviceFacts& device = platform::Services::GetDevice().facts;
    EXPECT_EQ(Levels::FirstLevel(), Levels::HighestLevel()) << device.graphicsDevice;
    // Mesa in the name does not make a renderer a software one: this is a real graphics chip and
    // still starts at the highest level.
    device.graphicsDevice = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
    EXPECT_EQ(Levels::FirstLevel(), Levels::HighestLevel());

    // The first run, as on a desktop without a graphics chip.
    device.graphicsDevice = "llvmpipe (LLVM 15.0.6, 256 bits)";
    // Without this key the next call chooses a level as on a first run; with it, the level in use
    // would stay.
    Prefs::DeleteKey("Initial_Graphics_Set");
    Levels::Initial_Graphicsetting();
    EXPECT_EQ(Quality::level, QualityLevel::Fastest);
    Open();
    Drive("tap OthersTab");
    EXPECT_TRUE(Visible("Low/Marker"));

    Drive("tap High");
    EXPECT_EQ(Quality::level, QualityLevel::Simple);
    // The device still reports llvmpipe, so choosing afresh would bring back Fastest. The player's
    // High, which is Simple here, has to survive both this call and the restart.
    Levels::Initial_Graphicsetting();
    Drive("restart\nwait scene MainScene_NFTMode");
    DriveFile("steps/settle_home.drive");
    Open();
    Drive("tap OthersTab");
    EXPECT_TRUE(Visible("High/Marker"));
    EXPECT_EQ(Quality::level, QualityLevel::Simple);
}

TEST_F(SettingsTest, OpeningStoresTheLanguageAgainAndOffersTheGuestALinkAndALogOut) {
    GoHome();
    // With the key gone, only opening the page can account for its being there afterwards.
    Prefs::DeleteKey("key_CommentaryType");
    Open();
    EXPECT_TRUE(Prefs::HasKey("key_CommentaryType"));
    // The languages are on the sounds tab, which is not showing, so the marker's own flag is
    // checked and not whether it can be seen.
    EXPECT_TRUE(At("English/Marker")->ActiveSelf());
    EXPECT_TRUE(Visible("LogOut"));
    EXPECT_TRUE(Visible("Account/Guest"));
    EXPECT_FALSE(Visible("Member"));
}

TEST_F(SettingsTest, OnlyAFreeOrdinaryKeyIsBound) {
    GoHome();
    Open();
    Drive("tap OthersTab\ntap ChangeKeys\ntap LoftKey");
    for (const char* key : {"Tab", "LeftArrow", "PadA", "A"})
        Drive(fmt::format("key press {}", key));
    // A is shown at first although it is not accepted. By 0.4 later the slot has its old key back,
    // and the stored binding never became A.
    EXPECT_EQ(KeyShown("LoftKey"), "A");
    RunFor(0.4f);
    EXPECT_EQ(KeyShown("LoftKey"), "Enter");
    // The cap and the stored binding name the same key differently: Enter on the screen, Return in
    // Prefs.
    EXPECT_EQ(Prefs::GetString("loft"), "Return");

    // The slot is still waiting, but for one key only.
    Drive("key press Q\nkey press W");
    EXPECT_EQ(Prefs::GetString("loft"), "Q");

    // Each press closes one layer: first the key panel, then the settings. The second must not go
    // through to the home and raise its question about quitting.
    Drive("key press Escape");
    EXPECT_FALSE(Visible("Keys"));
    Drive("key press Escape\nwait control FreeSide/Play");
    EXPECT_FALSE(Shows("ARE YOU SURE"));
}

TEST_F(SettingsTest, AGuestLinksAnAddressAndKeepsTheirProgress) {
    GoHome();
    // Kept to prove at the end that logging in by mail leads to this same account and not to a new
    // one.
    const std::string id = Store().User()._id;
    Drive("account coins 4321");
    Open();
    EXPECT_FALSE(Visible("Member"));
    Drive("tap Link\nwait 0.3\ntap Email\ntype bo@example.com\ntap Send\nwait node Form/Code");
    // TakeMailedCode runs while this string is being put together, before any of its steps. The
    // mail therefore has to be asked for in the Drive call before; joined into one call, the code
    // would be fetched too early.
    Drive("tap Form/Code\ntype " + TakeMailedCode() +
          "\ntap Confirm\nwait control \"LOGOUT\"\ntap \"LOGOUT\"");
    DriveFile("steps/open_login.drive");
    Drive(
        "tap Login/LogIn\nwait 0.3\ntap Email\ntype bo@example.com\ntap Send\nwait node Form/Code");
    Drive("tap Form/Code\ntype " + TakeMailedCode() + "\ntap Submit\nwait scene MainScene_NFTMode");
    DriveFile("steps/settle_home.drive");

    EXPECT_EQ(Store().User()._id, id);
    EXPECT_TRUE(Shows("4321"));
    Open();
    EXPECT_TRUE(Shows("bo@example.com"));
    EXPECT_FALSE(Visible("Account/Guest"));

    // The layout belongs to the device and not to the session: the stored 1 for the left side is
    // still there after the logout.
    Drive("tap OthersTab\ntap LeftSide\ntap AccountTab\ntap LogOut\nwait control Login/Guest");
    EXPECT_EQ(Prefs::GetInt("Key_ControlLayout"), 1);
}

TEST_F(SettingsTest, TheGroundsComeBackAfterTheCacheIsCleared) {
    GoHome();
    Open();
    // Clearing leads through the authentication scene and back to the home. Reaching Ready in a
    // match then shows that a ground can be loaded again.
    Drive("tap ClearCache\nwait scene AuthenticationScene\nwait scene MainScene_NFTMode");
    Drive("match \"Marina Maidan\"\nwait control \"Ready\"");
}

TEST_F(SettingsTest, BothLobbiesHaveThem) {
    GoHome();
    for (const char* lobby : {"NFT_TournamentScene", "OneVsOne"}) {
        Drive(fmt::format("scene {}\nwait 4", lobby));
        Open();
        // Back must close the settings alone; the scene check below shows that the lobby itself
        // was not left.
        Drive("key press Escape\nwait 1");
        EXPECT_FALSE(Visible("Pages/Settings"));
        EXPECT_EQ(scenes::Current(), lobby);
    }
}

}  // namespace
}  // namespace game
