#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Keeps the subject of a replay in the picture.
class ReplayCamera : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }
    Ref<Camera> GetCamera() const { return camera; }
    void Reset(Vec3 position) { node->SetPosition(position); }
    /// One frame's turn and zoom.
    void FocusTarget(Vec3 target);
    /// Takes that node's pose.
    void FocusTarget(const Node& view, float fov);
    void ChangePositionWithSameFocus(Vec3 target) { node->LookAt(target); }

private:
    Ref<Camera> camera;
    float minFOV = 10, maxFOV = 40;

    REFLECT(ReplayCamera, camera, minFOV, maxFOV);
};

}  // namespace game
