#pragma once

#include "game/bowling_fielding/bowling/bowling_enums.h"

namespace game {

/// What a bowling component needs to know of the striker in a scene that has no match's
/// `BattingController`.
class StrikerSource {
public:
    /// Of the delivery on its way, as the batting side judged it.
    virtual BallLength StrikerBallLength() const = 0;
    virtual bool IsStrikerLeftHanded() const = 0;

protected:
    ~StrikerSource() = default;
};

}  // namespace game
