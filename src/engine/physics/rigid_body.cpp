#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

/// A slower rebound would last only a few steps; the body rolls instead.
constexpr float kSlowestRebound = 4;
/// How far above the ground a body still counts as lying on it.
constexpr float kGroundSlack = 0.01f;

}  // namespace

REGISTER(RigidBody);

void RigidBody::OnEnable() {
    World::Get<PhysicsSystem>().Add(*this);
}

void RigidBody::OnDisable() {
    if (auto* system = World::Find<PhysicsSystem>()) system->Remove(*this);
}

void RigidBody::SetKinematic(bool value) {
    isKinematic = value;
    if (isKinematic) velocity = {};
}

void RigidBody::Step(float seconds) {
    if (isKinematic) return;
    const Ref<SphereCollider> sphere = node->Get<SphereCollider>();
    const float restHeight = sphere ? sphere->WorldVolume().radius : 0;
    Vec3 position = node->Position();

    rolling = rolling && velocity.y <= 0 && position.y <= restHeight + kGroundSlack;
    if (rolling) {
        velocity = math::MoveTowards({velocity.x, 0, velocity.z}, {}, rollingResistance * seconds);
    }
    // Exact for a constant pull, so that a throw worked out on paper lands where it should.
    const Vec3 pull = useGravity && !rolling ? physics::kGravity : Vec3();
    position += (velocity + pull * (seconds / 2)) * seconds;
    velocity += pull * seconds;

    const bool lands = !rolling && position.y <= restHeight && velocity.y < 0;
    if (lands || rolling) position.y = restHeight;
    node->SetPosition(position);
    if (lands) Bounce();
}

void RigidBody::Bounce() {
    velocity *= Vec3(bounceCarry, -bounciness, bounceCarry);
    rolling = velocity.y < kSlowestRebound;
    if (rolling) velocity.y = 0;
    onLanded.Raise();
}

}  // namespace engine
