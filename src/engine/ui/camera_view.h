#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// Shows, in the `RawImage` on its node, what a camera with a `targetSize` draws.
class CameraView final : public Component {
private:
    void Start() override;

    Ref<Camera> camera;

    REFLECT(CameraView, camera);
};

}  // namespace engine::ui
