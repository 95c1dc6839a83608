/*
 * Measures the offset from the target once, in Start; each LateUpdate then faces the target and
 * moves part of the way back to that offset.
 */
#include "game/presentation/cameras/close_ups/premium_fielder_camera_follow.h"

#include "game/presentation/cameras/camera_pose.h"

namespace game {

REGISTER(PremiumFielderCameraFollow);

void PremiumFielderCameraFollow::Start() {
    if (!target) return log::Error("PremiumFielderCameraFollow script: Target is not assigned!");
    offset = node->Position() - target->Position();
}

void PremiumFielderCameraFollow::LateUpdate() {
    if (!target) return;
    node->LookAt(target->Position());
    Vec3 goal = target->Position() + offset;
    // Keeps its own height, so a target that rises tilts the camera without lifting it.
    goal.y = node->Position().y;
    Approach(*node, goal, followSpeed * Time::Delta());
}

}  // namespace game
