#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// Makes the `Camera` on its node show the live virtual camera, blending from one to the next.
class CameraBrain : public Component {
public:
    /// Scaled seconds; 0 cuts.
    float blendSeconds = 0;

    /// The virtual camera that has the view; unset when none is running.
    Ref<VirtualCamera> Live() const;
    bool IsBlending() const { return blendElapsed < blendLength; }

    /// For the camera system.
    void Advance(float seconds);

private:
    void OnEnable() override;

    Ref<VirtualCamera> shown;
    bool hasShot = false;
    VirtualCamera::Shot shot, blendStart;
    float blendElapsed = 0, blendLength = 0;

    REFLECT(CameraBrain, blendSeconds);
};

}  // namespace engine
