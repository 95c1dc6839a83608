/*
 * Aims the replay camera in two ways: turning by steps towards a point while zooming by its
 * distance, or taking another node's pose at once.
 */
#include "game/presentation/cameras/aids/replay_camera.h"

#include "game/presentation/cameras/camera_pose.h"

namespace game {
namespace {

constexpr float kTurnSpeed = 7;

}  // namespace

REGISTER(ReplayCamera);

// `ZoomFor` is given the squared distance, not the distance. The node keeps its position.
void ReplayCamera::FocusTarget(Vec3 target) {
    camera->fieldOfView = ZoomFor(math::SquaredLength(target - node->Position()), minFOV, maxFOV);
    // The step is scaled by the frame's time, so the caller must repeat the call each frame to
    // follow a subject.
    TurnTowards(*node, target, kTurnSpeed * Time::Delta());
}

void ReplayCamera::FocusTarget(const Node& view, float fov) {
    camera->fieldOfView = fov;
    node->SetPosition(view.Position());
    node->SetRotation(view.Rotation());
}

}  // namespace game
