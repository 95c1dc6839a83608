/*
 * Covers sharing and rating, from plain sums on screen regions and message texts to popups tapped
 * through in a running game. The region and text tests call static functions and need no scene,
 * while the icon test changes the platform name that the device reports and builds a fresh button
 * for each name. The later tests open the game and work through its own controls, or call a
 * callback directly. Some state outlives a single step, namely the device's facts, its browser
 * flag and the saved picture, so the tests set or clear it around each use.
 */
#include "classic_test.h"
#include "engine/render/sprite.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/legacy/share/rate_us_script.h"
#include "game/legacy/share/share_button_script.h"
#include "game/legacy/share/share_region.h"
#include "game/legacy/share/skip_rain_call_back.h"
#include "game/legacy/share/take_screen_shot_and_share.h"
#include "game/match/older_modes/rain_stats_menu.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "protocol/settings.h"

namespace game {
namespace {

TEST(ShareRegionTest, ThePartsOfATallScreenThatAreShared) {
    const ShareRegion shot = ShareRegion::Screenshot(1080, 1920);
    EXPECT_EQ(shot.y, 75);
    EXPECT_EQ(shot.width, 1080);
    // The shot runs from y 75 to the far edge: 75 + 1845 = 1920.
    EXPECT_EQ(shot.height, 1845);
    const ShareRegion fixtures = ShareRegion::Fixtures(1080, 1920);
    EXPECT_EQ(fixtures.x, 0);
    EXPECT_EQ(fixtures.y, 154);  // 153.6
    // The width is seven tenths of the screen's, 0.7 * 1080 = 756; the height is 0.73 of it, 0.73
    // * 1920 = 1401.6, rounded to a whole pixel.
    EXPECT_EQ(fixtures.width, 756);
    EXPECT_EQ(fixtures.height, 1402);  // 1401.6
    // A half goes to the even neighbour: 0.08 of 1850 is 148, of 1856.25 rounds 148.5 to 148.
    EXPECT_EQ(ShareRegion::Fixtures(10, 50).width, 7);
    EXPECT_EQ(ShareRegion::Fixtures(5, 50).width, 4);  // 3.5
}

// The phone's texts leave two blanks after the link's colon, every other platform's one.
TEST(ShareTextTest, ThePhoneLeavesTwoBlanksBeforeTheLink) {
    // The blanks between the colon and the link, or the end.
    const auto gapAfterColon = [](const std::string& text) {
        // 17 is the length of "Here is the link:", so the rest begins just after the colon.
        const std::string rest = text.substr(text.find("Here is the link:") + 17);
        // When only blanks follow, the search returns npos, and the smaller value is the length of
        // the rest: two blanks and no link still count as 2.
        return std::min(rest.find_first_not_of(' '), rest.size());
    };
    // The first entry spells out its pair, which fixes the type that the braced entries after it
    // take.
    for (const auto& [system, gap] :
         {std::pair("IPhonePlayer", 2), {"Android", 1}, {"LinuxPlayer", 1}}) {
        const std::string shot = TakeScreenShotAndShare::ScreenshotText(system);
        EXPECT_TRUE(shot.starts_with("Hey! Let's Play 1v1 Cricket now. Download ")) << shot;
        EXPECT_EQ(gapAfterColon(shot), gap) << system;
        const std::string fixtures = TakeScreenShotAndShare::FixturesText(system);
        EXPECT_TRUE(fixtures.starts_with("Hey! Check out my tournament results!")) << fixtures;
        EXPECT_EQ(gapAfterColon(fixtures), gap) << system;
    }
}

using ShareButtonTest = GameTest;

// The phone's own share icon is for the phone; every desktop, a Mac too, has the plain one.
TEST_F(ShareButtonTest, TheIconFollowsThePlatform) {
    Drive("scene Kit/Widgets");
    // A reference into the device's own facts, so each assignment in the loop changes what the
    // game reads.
    std::string& platformName = platform::Services::GetDevice().facts.platformName;
    for (const auto& [system, icon] : {std::pair("IPhonePlayer", "UI/Icons/Upgrade"),
                                       {"OSXPlayer", "UI/Icons/Share"},
                                       {"LinuxPlayer", "UI/Icons/Share"},
                                       {"Android", "UI/Icons/Share"}}) {
        platformName = system;
        // The two fields hold different sprites, so the image shows which of them was chosen.
        Build(R"xml(<Node name="Share"><Canvas/><Image/>
            <ShareButtonScript button="@." iOSShare="UI/Icons/Upgrade" genShare="UI/Icons/Share"/>
          </Node>)xml");
        Step();
        const Ref<Node> share = FindNode("Share", Inactive::Include);
        EXPECT_EQ(share->Get<ui::Image>()->GetSprite(), Asset<Sprite>::Find(icon)) << system;
        // Each pass builds a node of the same name; destroying it at once keeps the next search
        // from finding the old one.
        DestroyNow(share);
    }
}

using ShareTest = ClassicTest;

TEST_F(ShareTest, RatingNeedsAStarAndSharingSavesThePicture) {
    options.drawing = drive::SteppedGame::Drawing::ShotsOnly;
    Open();
    Drive("tap Extras/Rate");
    const Ref<RateUsScript> rate = The<RateUsScript>();
    EXPECT_EQ(TextAt("RatePopup/Frame/Buttons/Rate/Text"), "Select Stars");
    const Ref<ui::Group> button = At("RatePopup/Frame/Buttons/Rate")->Get<ui::Group>();
    EXPECT_FALSE(button->Interactable());
    EXPECT_FLOAT_EQ(button->Alpha(), 0.5f);
    // Three and four stars stand on either side of the change: up to three ask for feedback, from
    // four on for a rating.
    for (const auto& [stars, text] :
         {std::pair{1, "Feedback"}, {3, "Feedback"}, {4, "Rate"}, {5, "Rate"}}) {
        Drive(fmt::format("tap Star{}", stars));
        EXPECT_EQ(rate->rateStarCount, stars);
        EXPECT_EQ(TextAt("RatePopup/Frame/Buttons/Rate/Text"), text);
    }
    EXPECT_TRUE(button->Interactable());
    Drive("tap RatePopup/Frame/Close");

    // A picture left by an earlier run would satisfy the check below. Removing a file that does
    // not exist is no error.
    std::filesystem::remove(TakeScreenShotAndShare::PicturePath());
    Drive("tap TopBar/Tools/StatsButton\ntap \"SHARE\"\nwait 0.5");
    EXPECT_TRUE(std::filesystem::exists(TakeScreenShotAndShare::PicturePath()));
}

// RATE with no browser closed the popup without a word, under four stars as at four: the notice
// names the page, or the address to write to, as the sign-in's links do.
TEST_F(ShareTest, RatingWithNoBrowserNamesThePageOrTheAddress) {
    OpenSignedIn();
    platform::Device& device = platform::Services::GetDevice();
    device.SetBrowserMissing(true);
    const protocol::Settings& settings = protocol::Settings::Current();
    // One case from each side of the four-star limit: four stars lead to the site's page, two to
    // the support address.
    for (const auto& [stars, address] :
         {std::pair{4, settings.siteUrl}, std::pair{2, settings.supportMail}}) {
        SCOPED_TRACE(stars);
        Drive(
            fmt::format("tap Extras/Rate\ntap Star{}\ntap RatePopup/Frame/Buttons/Rate\n"
                        "wait text \"could not be opened\" 2\nwait text \"{}\" 1",
                        stars, address));
        EXPECT_FALSE(Visible("RatePopup"));
        // Waiting for the notice to go keeps the next pass from matching this one's text.
        Drive("tap \"OK\"\nwait no text \"could not be opened\" 2");
    }
    // The flag belongs to the shared device and not to this test, so it is put back.
    device.SetBrowserMissing(false);
}

TEST_F(ShareTest, AWatchedVideoEndsTheRainBreak) {
    Open();
    Build(R"(<Node name="Rain"><RainStatsMenu/><SkipRainCallBack rainStats="@."/></Node>)");
    Step();
    int ended = 0;
    // A counter rather than a flag, so that ending the break twice would fail too.
    The<RainStatsMenu>()->onRainSkipped.Add([&] { ++ended; });
    The<SkipRainCallBack>()->AdShownSuccessfull();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(At("Rain")->ActiveSelf());
}

}  // namespace
}  // namespace game
