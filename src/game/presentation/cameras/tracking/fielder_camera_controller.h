#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Ball;
class CameraManager;
class TrackingCamera;

/// Passes the events of a ball on to one of five tracking cameras. A match is shown by the
/// director's own cameras, and keeps this switched off.
class FielderCameraController : public Behaviour {
public:
    enum class CameraType {
        SpiderCamera,
        VirtualSpiderCamera,
        BroadCastCamera,
        CricBroadcastCamera,
        ProChaseCamera
    };

    CameraType cameraType = CameraType::BroadCastCamera;

    /// Either way, it chooses the camera anew from the settings.
    void Enable(bool enable);
    void TrackBall(Ref<Ball> ball);
    void LookAt(Vec3 position, Vec3 target, float fov);
    void BallReachedBoundary();
    void BallHitStump(Vec3 hitPosition);

private:
    void Start() override;
    TrackingCamera& CameraOf(CameraType type) const;

    Ref<CameraManager> camManager;
    Ref<TrackingCamera> spiderCamera, virtualSpiderCamera, broadcastCamera, cricBroadcastCamera,
        proChaseCamera;

    REFLECT(FielderCameraController, camManager, cameraType, spiderCamera, virtualSpiderCamera,
            broadcastCamera, cricBroadcastCamera, proChaseCamera);
};

}  // namespace game
