#pragma once

#include "content_builder/clips/controls.h"

namespace builder {

/// Lays a walk or a run over the controls, as strongly as their `gait` says; the stride decides
/// which. `steps` counts the steps taken: the left foot is under the hips at even numbers and the
/// right at odd ones. `heading` is the unit direction of travel on the ground.
void ApplyGait(Controls& controls, float steps, glm::vec3 heading);

}  // namespace builder
