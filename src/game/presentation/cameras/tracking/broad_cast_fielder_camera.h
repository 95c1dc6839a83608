#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class BroadCastFielderCameraController;

/// One of the cameras round the ground. It hands over to another when the ball comes too near.
class BroadCastFielderCamera : public Behaviour {
public:
    /// Notes the pose that each shot begins from.
    void Initialize();
    void TakeOver(Ref<Node> ball);

private:
    void Update() override;

    Ref<VirtualCamera> camera;
    Ref<BroadCastFielderCamera> alternateCamera;
    Ref<BroadCastFielderCameraController> controller;
    bool changeFOV = true;
    float minFOV = 12, maxFOV = 35;
    Vec3 initPosition;
    Quat initRotation;

    REFLECT(BroadCastFielderCamera, camera, alternateCamera, controller, changeFOV, minFOV, maxFOV);
};

}  // namespace game
