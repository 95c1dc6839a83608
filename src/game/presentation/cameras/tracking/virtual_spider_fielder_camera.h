#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/presentation/cameras/tracking/tracking_camera.h"

namespace game {

class CameraManager;

/// Has a virtual camera follow the ball as far as the rope.
class VirtualSpiderFielderCamera : public TrackingCamera {
public:
    void Enable(bool enable) override;
    void TrackBall(Ref<Ball> tracked) override;
    void BallReachedBoundary() override;
    void BallHitStump(Vec3 hitPosition) override;

private:
    Ref<VirtualCamera> camera;
    Ref<CameraManager> camManager;

    REFLECT_DERIVED(VirtualSpiderFielderCamera, TrackingCamera, camera, camManager);
};

}  // namespace game
