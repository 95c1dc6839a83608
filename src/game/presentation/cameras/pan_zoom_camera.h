#pragma once

#include <optional>

#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Lets the player drag and zoom the overhead camera on its node while setting the field. The
/// closer the view, the further it may stray from where it started.
class PanZoomCamera : public Behaviour {
public:
    /// Takes the camera as it stands for the widest view.
    void Initialize();

private:
    void Update() override;
    /// The mouse counts as a finger while its button is held.
    void HandleTouch();
    void PanCamera(Vec2 move);
    void ZoomCamera(float degrees);

    Ref<Camera> camera;
    float initFOV = 0;
    /// Over the ground: x and z.
    Vec2 initPosition, lowBounds, highBounds;
    Vec2 lastPanPosition;
    std::optional<int> panFingerId;
    /// Between the two fingers of a pinch, a frame ago.
    std::optional<float> lastPinchWidth;

    REFLECT(PanZoomCamera);
};

}  // namespace game
