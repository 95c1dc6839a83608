#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/batting/batting_enums.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

// Shot angles are degrees as the stick points: 180 up the screen to the bowler, 270 right, 90 left.
// Tables are written for a right-hander, whose off side is 270.
namespace game {

constexpr float MirroredFor(bool isLeftHand, float shotAngle) {
    return isLeftHand ? 360 - shotAngle : shotAngle;
}

/// What the two buttons play against one length.
struct ShotProperty {
    BallLength ballLength{};
    PlayType strokeType{}, loftType{};

    REFLECT(ShotProperty, ballLength, strokeType, loftType);
};

/// One row of the shot table.
struct ShotSector {
    float fromAngle = 0, toAngle = 0;
    std::vector<ShotProperty> shotProperties;

    REFLECT(ShotSector, fromAngle, toAngle, shotProperties);
};

namespace shot_table {

/// A row holds its `fromAngle` but not its `toAngle`. The front-foot defence when no row fits.
PlayType Find(std::span<const ShotSector> table, float angle, BallLength length, bool isLoft);
/// The stroke and the loft of the row with exactly these bounds; empty when there is none.
std::vector<PlayType> ForSector(std::span<const ShotSector> table, BallLength length,
                                float fromAngle, float toAngle);
/// The same for the first row that holds the angle, both bounds included.
std::vector<PlayType> ForAngle(std::span<const ShotSector> table, BallLength length, float angle);

/// A random direction that suits the line `x` and the length, on the left or right of the screen.
float RandomAngle(bool toLeft, BallLength length, float x);
PlayType DefenceFor(BallLength length);

}  // namespace shot_table
}  // namespace game
