/*
 * Offers a directly placed camera and two fixed points for framing the stumps. Both points have x
 * at 0, so looking from the default position to the bowled focus runs straight along z, dropping
 * 25 units over 400.
 */
#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Frames broken stumps and appeals.
class StumpsHitCamera : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }
    Ref<Camera> GetCamera() const { return camera; }
    void LookAt(Vec3 position, Vec3 target, float fov);
    static Vec3 GetDefaultPosition() { return {0, 45, -400}; }
    static Vec3 GetBowledFocusPosition() { return {0, 20, 0}; }

private:
    Ref<Camera> camera;

    REFLECT(StumpsHitCamera, camera);
};

}  // namespace game
