/*
 * Finds the nearest hit by sweeping a ray, as a sphere of radius 0, against every listed collider
 * on the wanted layers.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"

namespace engine::physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const Ref<Collider>& collider : World::Get<PhysicsSystem>().Colliders()) {
        if (!layers.Has(collider->node->layer)) continue;
        const std::optional<float> distance = collider->WorldVolume().Sweep(ray, 0, maxDistance);
        if (!distance || *distance == 0) continue;
        // Later colliders must be hit within this distance, so the last hit kept is the nearest.
        maxDistance = *distance;
        nearest = RayHit{collider, ray.At(*distance), *distance};
    }
    return nearest;
}

}  // namespace engine::physics
