#pragma once

#include "game/prelude.h"

namespace game {

class Ball;
class Stump;

/// Told by the striker's stumps and the detector behind him, in a scene that has no match's
/// `StumpController`.
class StumpListener {
public:
    /// The ball broke the stumps.
    virtual void StumpHit(Ref<Stump> stump, Ref<Ball> ball) = 0;
    /// The ball reached the detector.
    virtual void BallDetected(Ref<Ball> ball) = 0;
    /// The ball got behind the detector without touching it.
    virtual void BallPassed(Ref<Ball> ball) = 0;

protected:
    ~StumpListener() = default;
};

}  // namespace game
