#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace engine {

/// A box grown by a radius, in the world: with no radius a box, around a point a sphere, around a
/// line a capsule.
struct Volume {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    /// 0 or less for a point inside.
    float DistanceTo(Vec3 point) const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Touches(Vec3 sphereCenter, float sphereRadius) const;
    /// How far a sphere gets along the ray before it touches; 0 when it starts in touch.
    std::optional<float> Sweep(const Ray& ray, float sphereRadius, float maxDistance) const;
    Bounds WorldBounds() const;

private:
    Vec3 OffsetFromBox(Vec3 point) const;
};

}  // namespace engine
