/*
 * Forwards ball events to the tracking camera that cameraType names. Enable picks between two of
 * the five: pro chase when the AI team isn't batting and the pro view is stored for batting,
 * otherwise cric broadcast. Events sent before the first Enable go to whichever type the field
 * already holds.
 */
#include "game/presentation/cameras/tracking/fielder_camera_controller.h"

#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/camera_style.h"
#include "game/presentation/cameras/tracking/tracking_camera.h"

namespace game {

REGISTER(FielderCameraController);

void FielderCameraController::Start() {
    // Reaches all five cameras, so each reference must be set even though Enable picks from only
    // two.
    for (const CameraType type : enums::Values<CameraType>()) CameraOf(type).Initialize();
}

TrackingCamera& FielderCameraController::CameraOf(CameraType type) const {
    // The order must match CameraType, whose value is the index: ProChaseCamera is 4, the last
    // entry.
    const std::array cameras{spiderCamera, virtualSpiderCamera, broadcastCamera,
                             cricBroadcastCamera, proChaseCamera};
    return *cameras.at(static_cast<size_t>(type));
}

void FielderCameraController::Enable(bool enable) {
    SetActive(enable);
    const bool isPro = !camManager->IsAITeamBatting() && BatsWithProCamera();
    cameraType = isPro ? CameraType::ProChaseCamera : CameraType::CricBroadcastCamera;
    CameraOf(cameraType).Enable(enable);
}

void FielderCameraController::TrackBall(Ref<Ball> ball) {
    CameraOf(cameraType).TrackBall(ball);
}

void FielderCameraController::LookAt(Vec3 position, Vec3 target, float fov) {
    CameraOf(cameraType).LookAt(position, target, fov);
}

void FielderCameraController::BallReachedBoundary() {
    CameraOf(cameraType).BallReachedBoundary();
}

void FielderCameraController::BallHitStump(Vec3 hitPosition) {
    CameraOf(cameraType).BallHitStump(hitPosition);
}

}  // namespace game
