/*
 * Sets the virtual camera's noise to full when shaken, then lowers it linearly as the MaxTime
 * countdown runs out; a new shake restarts the countdown.
 */
#include "game/presentation/cameras/close_ups/camera_shake.h"

#include "engine/camera/virtual_camera.h"

namespace game {

REGISTER(CameraShake);

void CameraShake::Shake() {
    shakeTime = MaxTime;
    ApplyShake();
}

void CameraShake::Update() {
    if (shakeTime <= 0) return;
    shakeTime -= Time::Delta();
    ApplyShake();
}

void CameraShake::ApplyShake() {
    node->Get<VirtualCamera>()->noiseAmplitude =
        MaxIntensity * math::InverseLerp(0, MaxTime, shakeTime);
}

}  // namespace game
