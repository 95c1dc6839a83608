/*
 * Intersects a ray with a box by narrowing, axis by axis, the stretch of the ray between the box's
 * planes.
 */
#include "engine/core/geometry.h"

#include <limits>

namespace engine {

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    const Vec3 direction = math::Normalized(ray.direction);
    float enters = 0;
    float leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.origin[axis];
        const float toMax = max[axis] - ray.origin[axis];
        if (direction[axis] != 0) {
            enters = std::max(enters, std::min(toMin / direction[axis], toMax / direction[axis]));
            leaves = std::min(leaves, std::max(toMin / direction[axis], toMax / direction[axis]));
        } else if (toMin > 0 || toMax < 0) {
            // A ray parallel to these planes hits only if it starts between them.
            return std::nullopt;
        }
    }
    // Entering y at 5 after leaving x at 4 is a miss.
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace engine
