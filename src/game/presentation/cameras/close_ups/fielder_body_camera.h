#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A camera that rides on a fielder, for a second and a half of a long throw.
class FielderBodyCamera : public Behaviour {
public:
    enum class CamPosition { front_close, back_close, front_long, back_long, top, bottom };

    /// Some fielder's camera has been used for this ball. The fielders clear it.
    static inline bool isCamActive = false;
    bool isSlowMotion = false;

    /// Takes the picture, unless a body camera has had it already.
    void SetPosition(CamPosition camPos, float fov, bool slowMotion);
    void Enable(bool enable);
    void LookAt(Vec3 position, Vec3 target, float fov);
    Ref<Camera> GetCamera() const { return camera; }

private:
    Routine DiableInADelay(float delay);

    Ref<Camera> camera;

    REFLECT(FielderBodyCamera, camera);
};

}  // namespace game
