/*
 * Registers colliders with the physics system while they are enabled, and works out each shape's
 * world volume afresh from its node on every call.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"

namespace engine {

REGISTER(BoxCollider);
REGISTER(SphereCollider);
REGISTER(CapsuleCollider);

void Collider::OnEnable() {
    // Without this, the first step would sweep from where the collider was before it was disabled.
    SkipSweep();
    World::Get<PhysicsSystem>().Add(*this);
}

void Collider::OnDisable() {
    if (auto* system = World::Find<PhysicsSystem>()) system->Remove(*this);
}

Volume BoxCollider::WorldVolume() const {
    return {.center = node->TransformPoint(center),
            .rotation = node->Rotation(),
            .halfSize = glm::abs(size * node->WorldScale()) / 2.0f};
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(node->WorldScale());
    return {.center = node->TransformPoint(center),
            .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

bool SphereCollider::IsProbe() const {
    // A trigger sphere is swept only if a body moves its node.
    return !isTrigger || node->Get<RigidBody>();
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(node->WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The tips are part of the height: height 2 and radius 0.5 leave a half line of 0.5. A capsule
    // too short for its radius becomes a sphere.
    return {.center = node->TransformPoint(center),
            .rotation = node->Rotation(),
            .halfSize = kUp * std::max(0.0f, height * scale.y / 2 - worldRadius),
            .radius = worldRadius};
}

}  // namespace engine
