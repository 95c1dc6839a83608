#pragma once

#include "game/bowling_fielding/fielding/fielding_enums.h"
#include "game/prelude.h"

namespace game {

/// Where a fielder holds the ball: in which hand, and where its fingers put it, in the hand's own
/// space.
struct BallGrip {
    enum class Kind { Right, Left, LeftRunning };

    Kind kind = Kind::Right;

    bool InLeftHand() const { return kind != Kind::Right; }
    Vec3 Offset() const;

    /// The right hand for the bowler, a ball off the ground and the celebrated catches, else the
    /// left; then the clip's own grip where it has one.
    static BallGrip For(FielderAnimation clip, bool onBowler, bool hasPitched);
};

}  // namespace game
