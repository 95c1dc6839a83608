#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/physics/volume.h"
#include "engine/scene/node.h"

namespace engine {

/// A shape on a node, for triggers and rays. See docs/animation.md for who meets whom.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    /// The layers of the nodes that this can meet.
    LayerMask layers = LayerMask::All();

    // These work whether or not the collider is enabled.
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
    Vec3 ClosestPoint(Vec3 point) const { return WorldVolume().ClosestPoint(point); }
    bool Contains(Vec3 point) const { return WorldVolume().DistanceTo(point) <= 0; }

    /// Makes the coming move a teleport, however short: nothing on the way is met.
    void SkipSweep() { sweptFrom.reset(); }

private:
    friend class PhysicsSystem;

    void OnEnable() final;
    void OnDisable() final;
    /// Whether this is swept against the others; only a sphere can be.
    virtual bool IsProbe() const { return false; }

    std::optional<Vec3> sweptFrom;

    REFLECT(Collider, center, isTrigger, layers);
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Volume WorldVolume() const override;

    REFLECT_DERIVED(BoxCollider, Collider, size);
};

class SphereCollider : public Collider {
public:
    /// Grows with the largest axis of the node's scale.
    float radius = 0.5f;

    Volume WorldVolume() const override;

private:
    bool IsProbe() const override;

    REFLECT_DERIVED(SphereCollider, Collider, radius);
};

/// Lies along its node's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    Volume WorldVolume() const override;

    REFLECT_DERIVED(CapsuleCollider, Collider, radius, height);
};

}  // namespace engine
