/*
 * Steers a virtual camera by giving it the ball's node to follow and look at. At the boundary only
 * the follow target is dropped, so the camera can still look at the ball, and a stump hit is
 * passed on to the camera manager.
 */
#include "game/presentation/cameras/tracking/virtual_spider_fielder_camera.h"

#include "game/presentation/cameras/camera_manager.h"

namespace game {

REGISTER(VirtualSpiderFielderCamera);

void VirtualSpiderFielderCamera::Enable(bool enable) {
    SetActive(enable);
    ballReachedBoundary = false;
    if (ball) camera->follow = ball->node;
}

void VirtualSpiderFielderCamera::TrackBall(Ref<Ball> tracked) {
    ball = tracked;
    // After a boundary a new ball is stored but not followed until Enable clears the flag.
    if (!ballReachedBoundary) camera->lookAt = camera->follow = ball->node;
}

void VirtualSpiderFielderCamera::BallReachedBoundary() {
    TrackingCamera::BallReachedBoundary();
    camera->follow = nullptr;
}

void VirtualSpiderFielderCamera::BallHitStump(Vec3 hitPosition) {
    camManager->EnableStumpsHitCamera(hitPosition);
}

}  // namespace game
