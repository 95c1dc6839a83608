#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    /// Of any length; distances along a ray are in units all the same.
    Vec3 direction;

    Vec3 At(float distance) const { return origin + math::Normalized(direction) * distance; }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    /// The distance at which the ray enters; 0 when it starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace engine
