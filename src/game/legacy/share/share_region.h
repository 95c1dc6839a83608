#pragma once

namespace game {

/// The part of the screen that a share takes, in pixels from the bottom left.
struct ShareRegion {
    int x = 0, y = 0, width = 0, height = 0;

    /// All but the 75 rows at the foot, where the buttons are.
    static ShareRegion Screenshot(int screenWidth, int screenHeight);
    /// The fixtures' table: 70 % across from the left, from 8 % to 81 % up, halves to even.
    static ShareRegion Fixtures(int screenWidth, int screenHeight);
};

}  // namespace game
