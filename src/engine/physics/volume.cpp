#include "engine/physics/volume.h"

namespace engine {
namespace {

/// Above the rounding error at the size of a ground, and far below what can be seen.
constexpr float kTouchingGap = 1e-3f;
constexpr int kMaxSweepSteps = 48;

}  // namespace

Vec3 Volume::OffsetFromBox(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    return rotation * (local - glm::clamp(local, -halfSize, halfSize));
}

float Volume::DistanceTo(Vec3 point) const {
    return math::Length(OffsetFromBox(point)) - radius;
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    const Vec3 offset = OffsetFromBox(point);
    const float distance = math::Length(offset);
    return distance <= radius ? point : point - offset * (1 - radius / distance);
}

bool Volume::Touches(Vec3 sphereCenter, float sphereRadius) const {
    return DistanceTo(sphereCenter) - sphereRadius <= kTouchingGap;
}

std::optional<float> Volume::Sweep(const Ray& ray, float sphereRadius, float maxDistance) const {
    // The gap to a convex shape is a convex function of the distance along a line, so Newton's
    // method closes in on the first touch and never overshoots it.
    const Vec3 direction = math::Normalized(ray.direction);
    float distance = 0;
    for (int step = 0; step < kMaxSweepSteps && distance <= maxDistance; ++step) {
        const Vec3 offset = OffsetFromBox(ray.origin + direction * distance);
        const float fromBox = math::Length(offset);
        const float gap = fromBox - radius - sphereRadius;
        if (gap <= kTouchingGap) return distance;
        const float closing = -math::Dot(direction, offset) / fromBox;
        if (closing <= 0) break;
        distance += gap / closing;
    }
    return std::nullopt;
}

Bounds Volume::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfSize[axis];
    return {center - reach, center + reach};
}

}  // namespace engine
