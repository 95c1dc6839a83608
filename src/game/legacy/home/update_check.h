#pragma once

#include <string_view>

namespace game {

/// Whether the home of old tells the player of a newer version.
class UpdateCheck {
public:
    /// Compares the dot-separated parts in order, as numbers, a missing part counting as 0. A
    /// code with a part that is not a whole number is never newer.
    static bool IsNewer(std::string_view code, std::string_view current);
    /// The whole rule: none after "later", none without a code, none for the same version.
    static bool ShouldNotify(std::string_view code, std::string_view current, bool updateLater);
};

}  // namespace game
