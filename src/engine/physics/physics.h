#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"

namespace engine::physics {

inline constexpr Vec3 kGravity{0, -98.1f, 0};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// The nearest running collider on one of the layers. One that the ray starts in is not hit.
std::optional<RayHit> Raycast(const Ray& ray,
                              float maxDistance = std::numeric_limits<float>::infinity(),
                              LayerMask layers = LayerMask::All());

}  // namespace engine::physics
