#pragma once

#include "game/bowling_fielding/bowling/bowling_enums.h"

namespace game {

/// Runs the bowling of a scene that has no match's `BowlingController`: the bowling components,
/// their side markers and the pitch indicator of that scene ask it in the controller's place.
class BowlingDirector {
public:
    virtual bool IsComputerBowling() const = 0;
    /// The user chose to run in from that side of the stumps.
    virtual void BowlingSideChanged(BowlingSide side) = 0;
    /// Of the bowler who is on.
    virtual BowlingType CurrentBowlingType() const = 0;

protected:
    ~BowlingDirector() = default;
};

}  // namespace game
