#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/legacy/share/share_region.h"
#include "game/prelude.h"

namespace game {

/// Takes a picture of the screen for the player to share. A desktop has no share sheet: the
/// picture stays in the cache folder, and the player is told where.
class TakeScreenShotAndShare : public Behaviour {
public:
    static constexpr auto kFileName = "hoz.png";
    static constexpr auto kSubject = "HOZ MULTIPLAYER";

    void ShareScreenshot(const std::string& description);
    void ShareScreenshotFixtures();

    static std::filesystem::path PicturePath();
    /// The invitation sent with the picture, as the device's platform has it: the phone's leaves
    /// two blanks after the link's colon.
    static std::string ScreenshotText(std::string_view platformName);
    static std::string FixturesText(std::string_view platformName);

private:
    Routine Share(ShareRegion region, std::string text);

    REFLECT(TakeScreenShotAndShare, ShareScreenshot, ShareScreenshotFixtures);
};

}  // namespace game
