/*
 * Keeps a camera above the ball and set back from it along z, with cameraAction deciding what each
 * fixed step does. TrackBall snaps the node into place and starts tracking, BallHitStump picks a
 * point to close in on, and LookAt sets a fixed pose and stops both. Tracking resumes only with
 * another call of TrackBall.
 */
#include "game/presentation/cameras/tracking/spider_fielder_camera.h"

#include "game/presentation/cameras/camera_pose.h"

namespace game {
namespace {

constexpr float kCameraHeight = 80, kBallDistance = 250;
constexpr float kTrackFOV = 20, kHeldFOV = 15;
/// Shares of the way, each second.
constexpr float kFollowSpeed = 2, kActiveLookSpeed = 5, kPassiveLookSpeed = 0.2f, kZoomSpeed = 1;
/// How much of the way to broken stumps it goes.
constexpr float kZoomShare = 0.8f;

}  // namespace

REGISTER(SpiderFielderCamera);

Vec3 SpiderFielderCamera::TrailingPoint() const {
    const Vec3 at = ball->Position();
    // A ball at height 30 gives 80, and one at 95 gives 95.
    return {at.x, std::max(at.y, kCameraHeight), at.z - kBallDistance};
}

void SpiderFielderCamera::TrackBall(Ref<Ball> tracked) {
    ball = tracked;
    ballReachedBoundary = false;
    node->SetPosition({TrailingPoint().x, kCameraHeight, TrailingPoint().z});
    node->LookAt(ball->Position());
    cameraAction = CameraAction::Tracking;
}

void SpiderFielderCamera::LookAt(Vec3 position, Vec3 target, float fov) {
    cameraAction = CameraAction::None;
    PointCamera(*camera, position, target, fov);
}

void SpiderFielderCamera::BallHitStump(Vec3 hitPosition) {
    // Worked out once, from where the node is at the hit: from 100 units away, the point lies 20
    // short of the stumps.
    zoomPosition = math::Lerp(node->Position(), hitPosition, kZoomShare);
    cameraAction = CameraAction::Zooming;
}

void SpiderFielderCamera::FixedUpdate() {
    const float step = Time::Delta();
    if (cameraAction == CameraAction::Zooming) Approach(*node, zoomPosition, kZoomSpeed * step);
    if (cameraAction != CameraAction::Tracking) return;

    // After the boundary the node stays where it is and only turns, 25 times more slowly (0.2
    // against 5).
    if (!ballReachedBoundary) Swing(*node, TrailingPoint(), kFollowSpeed * step);
    TurnTowards(*node, ball->Position(),
                (ballReachedBoundary ? kPassiveLookSpeed : kActiveLookSpeed) * step);
    camera->fieldOfView =
        math::Lerp(camera->fieldOfView, ball->holded ? kHeldFOV : kTrackFOV, kFollowSpeed * step);
}

}  // namespace game
