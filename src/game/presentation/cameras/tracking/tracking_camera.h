#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/ball/ball.h"
#include "game/prelude.h"

namespace game {

/// One of the ways of following the ball that `FielderCameraController` chooses between.
class TrackingCamera : public Behaviour {
public:
    virtual void Initialize() {}
    virtual void Enable(bool enable) { SetActive(enable); }
    virtual void TrackBall(Ref<Ball> tracked) { ball = tracked; }
    virtual void LookAt(Vec3 /*position*/, Vec3 /*target*/, float /*fov*/) {}
    virtual void BallReachedBoundary();
    virtual void BallHitStump(Vec3 /*hitPosition*/) {}

protected:
    OptionalRef<Ball> ball;
    bool ballReachedBoundary = false;

    REFLECT(TrackingCamera, ball);
};

}  // namespace game
