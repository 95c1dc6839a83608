/*
 * Reads and changes a node's pose, both relative to its parent and in the world. The setters store
 * local values and end in MarkMoved, while RefreshWorldMatrix rebuilds the cached matrix from the
 * parent's. World setters first convert into the parent's space and then use the local setters, so
 * they need a node with a parent. Walks upwards stop at the scene node, whose own pose counts for
 * nothing.
 */
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A rotation as it appears through a scale with negative axes. It is its own inverse.
Quat Mirrored(Quat rotation, Vec3 scale) {
    // A scale of (-2, 1, 1) keeps x and negates y and z, so a turn about the z axis appears
    // reversed.
    const Vec3 sign{math::Sign(scale.x), math::Sign(scale.y), math::Sign(scale.z)};
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z,
            rotation.z * sign.x * sign.y};
}

}  // namespace

Vec3 Node::LocalPosition() const {
    const Placement* placed = placement.Get();
    // A placement decides x and y only; the depth still comes from `localPosition`.
    return placed ? Vec3(placed->PlacedPosition(), localPosition.z) : localPosition;
}

void Node::SetLocalPosition(Vec3 position) {
    localPosition = position;
    if (Placement* placed = placement.Get()) placed->SetPlacedPosition(Vec2(position));
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

void Node::SetLocalPose(Vec3 position, Quat rotation) {
    // Stored as given, unlike in SetLocalRotation, so the caller passes a unit quaternion.
    // SetLocalPosition then marks the node for both changes.
    localRotation = rotation;
    SetLocalPosition(position);
}

Quat Node::Rotation() const {
    Quat rotation = localRotation;
    for (const Node* above = parent; above && !above->isScene; above = above->parent) {
        rotation = above->localRotation * Mirrored(rotation, above->localScale);
    }
    return rotation;
}

Vec3 Node::WorldScale() const {
    // Taking the rotation out of the matrix leaves the scale on the diagonal. Shear from a turned
    // node under an unevenly scaled parent lands beside it and is ignored.
    const glm::mat3 unturned =
        glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(WorldMatrix());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent->InverseTransformPoint(position));
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent->ToLocal(rotation));
}

void Node::SetWorldScale(Vec3 scale) {
    const Vec3 before = localScale;
    // With a local scale of 1, WorldScale gives just what the ancestors contribute. If that is 2
    // and 6 is wanted, the local scale becomes 3. Where it is 0 no local value could help, so the
    // old one is put back.
    SetLocalScale(Vec3(1));
    const Vec3 inherited = WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] = inherited[axis] == 0 ? before[axis] : scale[axis] / inherited[axis];
    }
    SetLocalScale(scale);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = math::Normalized(point - Position());
    // A point at the node's own position gives no direction, and the rotation stays as it is.
    if (direction != Vec3(0)) SetRotation(math::LookRotation(direction, up));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = math::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// Level by level rather than by the inverse matrix, so that a scale of 0 gives 0 and not NaN.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    if (isScene) return world;
    Vec3 local =
        glm::conjugate(localRotation) * (parent->InverseTransformPoint(world) - LocalPosition());
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

Quat Node::ToLocal(Quat world) const {
    // Undoes Rotation level by level from the top: first the turn, then the mirroring, which is
    // its own inverse.
    return isScene ? world
                   : Mirrored(glm::conjugate(localRotation) * parent->ToLocal(world), localScale);
}

void Node::SetPlacement(Ref<Placement> value) {
    placement = value;
    MarkMoved();
}

void Node::MarkMoved() {
    if (moved) return;  // Then so is everything below.
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

void Node::RefreshWorldMatrix() const {
    worldMatrix = math::Compose(LocalPosition(), localRotation, localScale);
    if (parent && !parent->isScene) worldMatrix = parent->WorldMatrix() * worldMatrix;
    // Only this node's mark is cleared. Children keep theirs until their own matrices are rebuilt.
    moved = false;
}

}  // namespace engine
