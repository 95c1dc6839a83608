#pragma once

#include "content_builder/clips/controls.h"

namespace builder {

/// Turns controls into bones. Planted feet and reaching hands are met exactly where the body can:
/// it leans, shifts and sinks towards what its limbs fall short of.
Pose SolvePose(const Controls& controls);

glm::quat BatRotation(const Controls::Swing& swing);

/// Where a hand's palm belongs on the handle, in the bat's space.
glm::vec3 HandleGrip(Side side);

}  // namespace builder
