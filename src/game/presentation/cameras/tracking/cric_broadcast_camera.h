#pragma once

#include "engine/camera/camera.h"
#include "game/presentation/cameras/tracking/tracking_camera.h"

namespace game {

/// Stands at one point, turns with the ball and zooms in as it goes away.
class CricBroadcastCamera : public TrackingCamera {
public:
    void Enable(bool enable) override;
    void TrackBall(Ref<Ball> tracked) override;
    void LookAt(Vec3 position, Vec3 target, float fov) override;
    void BallHitStump(Vec3 hitPosition) override;

private:
    void Update() override;
    void CheckPosition() { node->SetPosition(PitchFocPos->Position()); }

    /// On this node.
    Ref<Camera> camera;
    Ref<Node> PitchFocPos;
    bool StartTracking = false;

    REFLECT_DERIVED(CricBroadcastCamera, TrackingCamera, camera, PitchFocPos);
};

}  // namespace game
