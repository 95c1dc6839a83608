/*
 * Watches the ball from a fixed post. TakeOver restores the pose saved by Initialize, aims at the
 * ball and switches the node on. Update then zooms by the ball's squared distance from the post,
 * and asks the controller for the alternate camera once the ball is close.
 */
#include "game/presentation/cameras/tracking/broad_cast_fielder_camera.h"

#include "game/presentation/cameras/camera_pose.h"
#include "game/presentation/cameras/tracking/broad_cast_fielder_camera_controller.h"

namespace game {
namespace {

// Squared as well: 20000, or about 141 units.
constexpr float kHandOverDistance = kFullZoomDistance * 0.1f;

}  // namespace

REGISTER(BroadCastFielderCamera);

void BroadCastFielderCamera::Initialize() {
    initPosition = node->Position();
    initRotation = node->Rotation();
}

void BroadCastFielderCamera::TakeOver(Ref<Node> ball) {
    node->SetPosition(initPosition);
    node->SetRotation(initRotation);
    camera->lookAt = ball;
    SetActive(true);
}

void BroadCastFielderCamera::Update() {
    if (!camera->lookAt) return;
    const float sqrDistance = math::SquaredLength(camera->lookAt->Position() - initPosition);
    if (changeFOV) camera->fieldOfView = ZoomFor(sqrDistance, minFOV, maxFOV);
    if (sqrDistance < kHandOverDistance) controller->SetCamera(alternateCamera);
}

}  // namespace game
