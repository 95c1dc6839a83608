#pragma once

#include <cmath>

#include "engine/scene/node.h"
#include "game/prelude.h"

// Geometry of people who stand on the field.
namespace game::ground {

inline Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}
inline Vec3 Flat(Vec3 point) {
    return AtHeight(point, 0);
}
inline float Distance(Vec3 a, Vec3 b) {
    return math::Distance(Flat(a), Flat(b));
}

/// Degrees from +z towards +x, in [0, 360).
inline float Bearing(Vec3 offset) {
    return math::Repeat(std::atan2(offset.x, offset.z) * math::kRadToDeg, 360);
}

/// Turns the node about the vertical by `share` (0 to 1) of the way to the point.
inline void Face(Node& node, Vec3 point, float share = 1) {
    const Vec3 offset = Flat(point - node.Position());
    if (math::SquaredLength(offset) < 1e-6f) return;
    node.SetRotation(math::Slerp(node.Rotation(), math::LookRotation(offset), share));
}

/// Keeps the node's height.
inline void StepTowards(Node& node, Vec3 point, float step) {
    const Vec3 from = node.Position();
    node.SetPosition(math::MoveTowards(from, AtHeight(point, from.y), step));
}

/// Makes the node a child of the hand, at its origin.
inline void PutInHand(Node& held, const Ref<Node>& hand) {
    held.SetParent(hand);
    held.SetLocalPosition({});
}

}  // namespace game::ground
