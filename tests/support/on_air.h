#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/objects.h"

/// The camera whose picture fills the screen: the topmost that draws over all of it.
inline engine::Ref<engine::Camera> OnAirCamera() {
    engine::Ref<engine::Camera> top;
    for (const engine::Ref<engine::Camera>& camera : engine::FindAllByType<engine::Camera>()) {
        const bool fillsScreen = !camera->Target() && camera->viewport == engine::Vec4(0, 0, 1, 1);
        if (camera->IsRunning() && fillsScreen && (!top || camera->depth >= top->depth))
            top = camera;
    }
    return top;
}

/// In front of the camera and inside its picture, at least `margin` (a share of the picture)
/// from each edge.
inline bool InPicture(const engine::Camera& camera, engine::Vec3 point, float margin = 0) {
    const engine::Vec3 seen = camera.WorldToViewportPoint(point);
    return seen.z > 0 && seen.x >= margin && seen.x <= 1 - margin && seen.y >= margin &&
           seen.y <= 1 - margin;
}
