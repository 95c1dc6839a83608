#pragma once

#include <string_view>

namespace game {

/// The graphics levels of the single-player game of old, shared by its home and its settings:
/// 3 High, 2 Medium, 1 Low, kept under "PREFS_GRAPHICS_LEVEL".
class ClassicGraphics {
public:
    static constexpr auto kLevelKey = "PREFS_GRAPHICS_LEVEL";
    static constexpr auto kFirstSetUpKey = "FIRSTTIME_GRAPHICS_SETUP";
    static constexpr int kLow = 1, kMedium = 2, kHigh = 3;

    /// Selects the level's renderer quality (Low and Medium also switch the haze off) and stores
    /// it; any other level does nothing.
    static void Apply(int level);
    /// The stored level; High if it is missing or no level.
    static int StoredLevel();
    /// The first renderer quality of that name, ignoring case; -1 for none.
    static int GetQualityIndex(std::string_view name);
    /// The first level of a device with that many processors.
    static int LevelForProcessors(int processors);
    /// The first level of this device: the lowest for a desktop whose renderer is software, as
    /// the live game starts one, and otherwise by its processors.
    static int FirstLevel();
    static int GetProcessorCount();
};

}  // namespace game
