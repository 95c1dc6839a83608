#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Shakes, sways and zooms the camera on its node at a catch on the rope.
class PremiumFielderCameraController : public Behaviour {
public:
    /// Ignored while the effect runs.
    void StartCameraEffect();

private:
    void Start() override;
    void Update() override;

    float shakeIntensity = 0.2f, shakeDuration = 0.5f;
    /// Degrees of the field of view.
    float zoomAmount = 5, zoomSpeed = 1;
    float horizontalMovementIntensity = 0.1f, horizontalMovementSpeed = 1;

    OptionalRef<Camera> mainCamera;
    /// The view that every effect ends on, as the scene set it.
    float originalCameraFOV = 0;
    bool isCameraEffectActive = false;
    float shakeTimer = 0;
    Vec3 originalCameraPosition;

    REFLECT(PremiumFielderCameraController, shakeIntensity, shakeDuration, zoomAmount, zoomSpeed,
            horizontalMovementIntensity, horizontalMovementSpeed, StartCameraEffect);
};

}  // namespace game
