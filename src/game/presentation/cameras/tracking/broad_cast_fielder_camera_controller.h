#pragma once

#include <optional>

#include "game/presentation/cameras/tracking/tracking_camera.h"

namespace game {

class BroadCastFielderCamera;

/// Eight cameras round the ground. When the ball leaves the trigger on this node, the one of its
/// direction takes the picture.
class BroadCastFielderCameraController : public TrackingCamera {
public:
    void Initialize() override;
    void BallReachedBoundary() override {}
    void SetCamera(Ref<BroadCastFielderCamera> newCamera);
    /// Which camera has that direction, in degrees from +z towards +x. Exactly 0 has none.
    static std::optional<int> SectorOf(float angle);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// One to every 45 degrees, from 0.
    std::vector<Ref<BroadCastFielderCamera>> cameras;
    Ref<BroadCastFielderCamera> camera;

    REFLECT_DERIVED(BroadCastFielderCameraController, TrackingCamera, cameras);
};

}  // namespace game
