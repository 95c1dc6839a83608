#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Texture;
namespace ui {
class Rect;
}
}  // namespace engine

namespace game {

struct Tournament;

/// Small helpers of the screens: pictures, draws, texts and sharing.
class Utils {
public:
    /// Asks the image cache for a sponsored pot's eight pictures.
    static void DownloadSponsorShipArt(const Tournament& tournament);

    // Pictures kept in the data folder. A key that is more than a file's name is refused.
    static void SaveImage(const Texture& texture, std::string_view key);
    static std::shared_ptr<Texture> GetImage(std::string_view key);
    static void DeleteImage(std::string_view key);
    /// Null on any failure.
    static Task<std::shared_ptr<Texture>> DownloadTexture2DImage(std::string url);
    /// The same, and the failure is logged.
    static Task<std::shared_ptr<Texture>> DownloadImageAsync(std::string url);

    /// An index, in proportion to its weight; 0 when there is nothing to choose from.
    static int ChooseWeightedRandom(std::span<const int> weights);
    /// Draws a value and takes it out of the list, which must not be empty.
    static int GetNonRecursiveValue(std::vector<int>& values);
    /// The same, but gives the index; `action` gets it while the text is still there.
    static int GetNonRecursiveValue(std::vector<std::string>& texts,
                                    const std::function<void(int)>& action = {});
    /// Eight capitals and digits.
    static std::string GetRandomCode();

    /// "1h 1m 1s ", always with a last blank. A span in the past starts with "-".
    static std::string FormatTime(TimeSpan span);
    /// From "1.5,2,3"; zero for an empty text. Throws `std::invalid_argument` on anything else.
    static Vec3 StringToVector(std::string_view numbers);
    /// Degrees anticlockwise from +x, 0 to 360.
    static float AngleTo(Vec2 from, Vec2 to);
    static void CopyRectTransform(ui::Rect& first, const ui::Rect& second);
    static std::string RemoveSpaces(std::string_view words);
    static void CopyToClipboard(std::string words);
    /// Shares a link to the session's private room.
    static void ShareRoomCode(const Ref<Behaviour>& behaviour);
};

}  // namespace game
