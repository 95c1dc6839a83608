#pragma once

#include "engine/camera/camera.h"
#include "game/presentation/cameras/tracking/tracking_camera.h"

namespace game {

/// Trails the ball from on high, as if it hung from wires.
class SpiderFielderCamera : public TrackingCamera {
public:
    void TrackBall(Ref<Ball> tracked) override;
    void LookAt(Vec3 position, Vec3 target, float fov) override;
    void BallHitStump(Vec3 hitPosition) override;

private:
    enum class CameraAction { None, Tracking, Zooming };

    void FixedUpdate() override;
    /// Behind the ball, and no lower than the wires.
    Vec3 TrailingPoint() const;

    /// On this node.
    Ref<Camera> camera;
    CameraAction cameraAction = CameraAction::None;
    Vec3 zoomPosition;

    REFLECT_DERIVED(SpiderFielderCamera, TrackingCamera, camera);
};

}  // namespace game
