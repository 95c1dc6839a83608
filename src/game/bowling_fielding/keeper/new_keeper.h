#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class Ball;
class BallWaypointTarget;
class CatchPoint;

/// The keeper's gloves: lays out the catch points, and takes the ball at them.
class NewKeeper : public Behaviour {
public:
    Ref<Ball> ball;
    Ref<Node> rightHand;
    bool ballPlayed = false;

    void Reset() { ballPlayed = false; }
    void BallPlayed() { ballPlayed = true; }
    Ref<Ball> GetBall() const { return ball; }
    /// Starts the point's take so that its catch frame falls on the ball's arrival.
    void CatchBall(const BallWaypointTarget& waypoint, Ref<CatchPoint> point);
    void HoldBall();

protected:
    /// A copy of `catchPointPrefab` for each row of the keeper's table.
    void LoadAnimationsXML();

    Ref<Node> catchPointHolder;

private:
    void Start() override { LoadAnimationsXML(); }

    Ref<Animator> animator;
    Ref<Node> catchPointPrefab;

    REFLECT(NewKeeper, ball, rightHand, catchPointHolder, animator, catchPointPrefab);
};

}  // namespace game
