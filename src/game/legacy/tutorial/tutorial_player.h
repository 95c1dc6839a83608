#pragma once

#include "game/batting/batting_enums.h"
#include "game/prelude.h"

namespace game {

class Ball;

/// One of the older match tutorials, which hears of the moments of a delivery from
/// `TutorialController`.
class ITutorialPlayer {
public:
    virtual ~ITutorialPlayer() = default;

    virtual void StartPlay() = 0;
    virtual void Reset() = 0;
    virtual void EnableTutorial(bool enable) = 0;
    virtual void PlayerSelectedPitchAndDirection() = 0;
    virtual void PlayerSelectedBowlingSpeed() = 0;
    virtual void BowlerStartedBowling() = 0;
    virtual void PlayerSelectedBallToBowl() = 0;
    virtual void BallDelivered(Ref<Ball> ball) = 0;
    virtual void BallPlayed() = 0;
    /// False when the tutorial plays the shot itself, at the timing that it wants.
    virtual bool CanBatsmanPlayShot(PlayType playType, float swipeAngle) = 0;
};

}  // namespace game
