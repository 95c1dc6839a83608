/*
 * Saves a part of the screen as a PNG and tells the player where it is. The two public entry
 * points differ only in the region and the invitation text that they pass to Share, a routine that
 * waits for the frame to end, copies the pixels, writes the file and shows a popup.
 */
#include "game/legacy/share/take_screen_shot_and_share.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/home/popups/generic_popup.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/data_files.h"
#include "protocol/settings.h"

namespace game {

REGISTER(TakeScreenShotAndShare);

namespace {

constexpr auto kProductTitle = "Orvanta Cricket";

// Both results view string literals, which live as long as the program, so returning a view is
// sound.
std::string_view LinkGap(std::string_view platformName) {
    return platformName == "IPhonePlayer" ? "  " : " ";
}

std::string_view ThisPlatform() {
    return platform::Services::GetDevice().facts.platformName;
}

}  // namespace

std::filesystem::path TakeScreenShotAndShare::PicturePath() {
    return platform::DataFiles::Path("Cache") / kFileName;
}

std::string TakeScreenShotAndShare::ScreenshotText(std::string_view platformName) {
    return fmt::format(
        "Hey! Let's Play 1v1 Cricket now. Download {} and challenge me a match. Here is the "
        "link:{}",
        kProductTitle, LinkGap(platformName));
}

std::string TakeScreenShotAndShare::FixturesText(std::string_view platformName) {
    return fmt::format(
        "Hey! Check out my tournament results! Come join me now. Download {} and challenge me a "
        "match. Here is the link:{}{}",
        kProductTitle, LinkGap(platformName), protocol::Settings::Current().siteUrl);
}

void TakeScreenShotAndShare::ShareScreenshot(const std::string&) {
    StartRoutine(Share(ShareRegion::Screenshot(Screen::Width(), Screen::Height()),
                       ScreenshotText(ThisPlatform())));
}

void TakeScreenShotAndShare::ShareScreenshotFixtures() {
    StartRoutine(Share(ShareRegion::Fixtures(Screen::Width(), Screen::Height()),
                       FixturesText(ThisPlatform())));
}

// Region and text are taken by value because the routine outlives the call that starts it: a
// reference to the caller's temporary text would dangle after the wait.
Routine TakeScreenShotAndShare::Share(ShareRegion region, std::string text) {
    // Waits until the frame is drawn, so that the read finds a finished picture.
    co_await EndOfFrame();
    const RenderSystem* renderer = World::Find<RenderSystem>();
    const std::shared_ptr<Texture> screen = renderer ? renderer->ReadScreen() : nullptr;
    if (!screen || screen->Width() <= 0) co_return log::Warning("Nothing is drawn to share");
    // The screen's rows run from the top; the region counts from the foot.
    Texture picture(region.width, region.height, kBlack);
    // On a screen 1080 high, the fixtures' region has y 86 and height 788, so the copy starts at
    // row 1080 - 86 - 788 = 206 from the top.
    const int top = screen->Height() - region.y - region.height;
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            picture.SetPixel(column, row, screen->GetPixel(region.x + column, top + row));
        }
    }
    const std::filesystem::path path = PicturePath();
    // The stream creates a file but not its folder, so the folder must be there first.
    std::filesystem::create_directories(path.parent_path());
    // The name is fixed, so each picture replaces the one before. The temporary stream closes at
    // the end of this statement, before the popup names the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << picture.EncodePng();
    log::Info("The picture to share is in {}", path.string());
    // Without a popup the picture is still saved, and the log alone tells where.
    if (GenericPopup::instance) {
        GenericPopup::instance->ShowPopup(
            {.Header = "PICTURE SAVED",
             .Content = fmt::format(
                 "No share sheet here: your picture is saved as\n{}\n<size=30>To send with it: "
                 "{}</size>",
                 path.string(), text),
             .YesButtonString = "OK"});
    }
}

}  // namespace game
