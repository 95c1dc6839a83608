/*
 * Runs a short camera effect around a resting view. StartCameraEffect records the local position,
 * and Update offsets the camera from it each frame until shakeDuration has passed, then puts
 * position and field of view back. The resting field of view is read once, in Start, so Start must
 * come before the first effect.
 */
#include "game/presentation/cameras/close_ups/premium_fielder_camera_controller.h"

#include "engine/camera/camera.h"

namespace game {

REGISTER(PremiumFielderCameraController);

void PremiumFielderCameraController::Start() {
    mainCamera = node->Get<Camera>();
    originalCameraFOV = mainCamera->fieldOfView;
}

void PremiumFielderCameraController::StartCameraEffect() {
    if (isCameraEffectActive) return;
    isCameraEffectActive = true;
    shakeTimer = 0;
    originalCameraPosition = node->LocalPosition();
}

void PremiumFielderCameraController::Update() {
    if (!isCameraEffectActive) return;
    float& fieldOfView = mainCamera->fieldOfView;
    shakeTimer += Time::Delta();
    if (shakeTimer >= shakeDuration) {
        node->SetLocalPosition(originalCameraPosition);
        fieldOfView = originalCameraFOV;
        isCameraEffectActive = false;
        return;
    }

    Vec3 offset = Random().InsideUnitSphere() * shakeIntensity;
    // Replaces the random x, so the sideways motion is a smooth sway while y and z jitter.
    offset.x = static_cast<float>(std::sin(Time::Now() * horizontalMovementSpeed)) *
               horizontalMovementIntensity;
    node->SetLocalPosition(originalCameraPosition + offset);
    fieldOfView =
        math::Lerp(fieldOfView, originalCameraFOV - zoomAmount, zoomSpeed * Time::Delta());
}

}  // namespace game
