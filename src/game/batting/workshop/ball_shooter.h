#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Ball;

/// A bowling machine for the trainer: one bounce, then on to a target.
class BallShooter : public Behaviour {
public:
    void SetTarget(NodeOf point) { target->SetPosition(point->Position()); }
    /// With the physics, and draws where it will land.
    Ref<Ball> Shoot();
    Ref<Ball> FakeShoot();

private:
    void Load();

    Ref<Ball> ball;
    Ref<Node> ballPosition, pitch, target;
    /// Seconds of each of the two legs.
    float speed = 0.5f;
    OptionalRef<LineRenderer> linerenderer;

    REFLECT(BallShooter, ball, ballPosition, pitch, target, speed, linerenderer);
};

}  // namespace game
