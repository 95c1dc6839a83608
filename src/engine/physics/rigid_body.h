#pragma once

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace engine {

/// A point mass that moves its node: it flies, and bounces and rolls on the plane y = 0, resting at
/// the radius of the node's sphere collider.
class RigidBody : public Component {
public:
    /// Units a second.
    Vec3 velocity;
    bool useGravity = true;
    /// The shares of the vertical and of the level speed that a bounce leaves.
    float bounciness = 0.45f;
    float bounceCarry = 0.8f;
    /// Units a second lost in each second of rolling.
    float rollingResistance = 25;
    /// Each time it comes down on the ground.
    Signal<> onLanded;

    /// A kinematic body is moved only by others. Becoming one takes its velocity away.
    void SetKinematic(bool value);
    bool IsKinematic() const { return isKinematic; }

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);
    void Bounce();

    bool isKinematic = false;
    bool rolling = false;

    REFLECT(RigidBody, velocity, useGravity, bounciness, bounceCarry, rollingResistance, onLanded,
            isKinematic, SetKinematic);
};

}  // namespace engine
