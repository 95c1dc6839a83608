#pragma once

#include "engine/camera/camera.h"
#include "game/prelude.h"

namespace game {

inline void PointCamera(Camera& camera, Vec3 position, Vec3 target, float fov) {
    camera.node->SetPosition(position);
    camera.node->LookAt(target);
    camera.fieldOfView = fov;
}

/// The squared distance at which a zooming camera is at its narrowest.
inline constexpr float kFullZoomDistance = 200000;

/// Wide for what is near, narrow for what is far.
inline float ZoomFor(float squaredDistance, float minFOV, float maxFOV) {
    return math::Lerp(maxFOV, minFOV, squaredDistance / kFullZoomDistance);
}

/// Turns a share of the way to face the point.
inline void TurnTowards(Node& node, Vec3 point, float share) {
    node.SetRotation(
        math::Slerp(node.Rotation(), math::LookRotation(point - node.Position()), share));
}

/// Moves a share of the way to the point.
inline void Approach(Node& node, Vec3 point, float share) {
    node.SetPosition(math::Lerp(node.Position(), point, share));
}

/// Swings a share of the way to the point round the centre of the ground, closing the distance
/// from the centre on the way.
inline void Swing(Node& node, Vec3 point, float share) {
    const Vec3 from = node.Position();
    const float t = math::Clamp01(share);
    const Quat turn = math::Slerp(Quat(1, 0, 0, 0), math::FromToRotation(from, point), t);
    node.SetPosition(math::Normalized(turn * from) *
                     math::Lerp(math::Length(from), math::Length(point), t));
}

}  // namespace game
