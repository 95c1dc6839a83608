/*
 * Keeps a target and turns the node to face it. The setters record target, flags and speed, and
 * LookAtFunc does the gradual turning on later updates; SetLookAtTransformOnce also turns him on
 * the spot.
 */
#include "game/bowling_fielding/fielders/look_at_manager.h"

#include "game/bowling_fielding/ground.h"

namespace game {

REGISTER(LookAtManager);

void LookAtManager::SetLookAtTransformOnce(Ref<Node> target, bool rotate) {
    lookObj = target;
    canLookAtObj = false;
    canLookAtOnce = true;
    rotateTransform = rotate;
    ground::Face(*node, target->Position());
}

void LookAtManager::SetLookAtTransform(Ref<Node> target, bool rotate, float speed) {
    SetLookAtPosition(target->Position(), rotate, speed);
    // Must come after the call, which clears lookObj. With it set, LookAtFunc reads the node's
    // position afresh and so follows a moving target.
    lookObj = target;
}

void LookAtManager::SetLookAtPosition(Vec3 point, bool rotate, float speed) {
    lookObj = nullptr;
    lookAtVec = point;
    canLookAtObj = true;
    rotateTransform = rotate;
    rotateSpeed = speed * kSpeedFactor;
}

void LookAtManager::SetLookAtPositionOnce(Vec3 point, bool rotate, float speed) {
    SetLookAtPosition(point, rotate, speed);
    canLookAtOnce = true;
}

void LookAtManager::StopLookAt() {
    lookObj = nullptr;
    rotateTransform = canLookAtObj = canLookAtOnce = false;
}

void LookAtManager::SetLookAtBowlerStump() {
    canLookAtObj = true;
    lookObj = BowlerStump;
}

void LookAtManager::LookAtFunc() {
    if (!canLookAtObj && !canLookAtOnce) return;
    if (lookObj) lookAtVec = lookObj->Position();
    // A speed of 1 is stored as 10, so a step of 0.02 s turns him 0.2 of the way. The clamp keeps
    // a long step from overshooting.
    if (rotateTransform) ground::Face(*node, lookAtVec, math::Clamp01(Time::Delta() * rotateSpeed));
    canLookAtOnce = false;
}

}  // namespace game
