#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A waypoint as it stood when a flight began.
struct BallWaypointPosition {
    Vec3 position;
    float reachTime = 0, speed = 1;
    bool isStraightPath = false;
};

/// The end of one leg of a ball path.
class BallWaypointTarget : public Behaviour {
public:
    /// Seconds from the waypoint before. They shape an arc; `speed` only flies it faster.
    float reachTime = 1;
    float speed = 1;
    bool isStraightPath = false;
    /// Otherwise the leg that leads here counts as a bounce, unless it is the first.
    bool isInAir = false;

    Vec3 Position() const { return node->Position(); }
    void SetPosition(Vec3 point) { node->SetPosition(point); }
    double BallArrivalTime() const { return ballArrivalTime; }
    float BallArrivalTimeRemaining() const {
        return static_cast<float>(ballArrivalTime - Time::Now());
    }
    void SetBallArrivalTime(float secondsFromNow) {
        ballArrivalTime = Time::Now() + secondsFromNow;
    }
    BallWaypointPosition GetWaypointPosition() const {
        return {Position(), reachTime, speed, isStraightPath};
    }

private:
    double ballArrivalTime = 0;

    REFLECT(BallWaypointTarget, reachTime, speed, isStraightPath, isInAir);
};

}  // namespace game
