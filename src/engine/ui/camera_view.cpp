/*
 * Gives the camera's target to the `RawImage` on the same node at start; both must exist by then.
 */
#include "engine/ui/camera_view.h"

#include "engine/camera/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"

namespace engine::ui {

REGISTER(CameraView);

void CameraView::Start() {
    node->Get<RawImage>()->SetTexture(camera->Target());
}

}  // namespace engine::ui
