/*
 * Turns nodes towards their targets each frame: one also trails its target, one also zooms, one
 * only turns, and one turns gradually on the level. The two for the edge review look up their ball
 * once, in `Start`, so its tagged node must be in the scene by then.
 */
#include "game/presentation/cameras/aids/look_at_cameras.h"

#include "game/presentation/cameras/camera_pose.h"

namespace game {
namespace {

constexpr float kTrailSpeed = 5;
/// The view of a bowler level with the camera, and the units for each degree more.
constexpr float kFocusFOV = 17, kUnitsToADegree = 20;

Ref<Node> EdgeReviewBall() {
    return FindByTag("ultra_edge_batsman")->Find("ball_geo");
}

}  // namespace

REGISTER(WcCameraController);
REGISTER(BowlerFocusCam);
REGISTER(LookAtX);
REGISTER(LookAtY);

void WcCameraController::LateUpdate() {
    // Until a target is set, the node stays as it is.
    if (!target) return;
    Approach(*node, target->Position() + offset, kTrailSpeed * Time::Delta());
    node->LookAt(target->Position());
}

void BowlerFocusCam::Update() {
    node->LookAt(target->Position());
    // A target 200 units further along z gives 17 + 200 / 20 = 27 degrees; the view narrows to 17
    // as he draws level.
    node->Get<Camera>()->fieldOfView =
        kFocusFOV + (target->Position().z - node->Position().z) / kUnitsToADegree;
}

void LookAtX::Start() {
    target = EdgeReviewBall();
}

void LookAtX::Update() {
    node->LookAt(target->Position());
}

void LookAtY::Start() {
    target = EdgeReviewBall();
}

void LookAtY::Update() {
    // Taking the node's own height for the target's leaves no pitch in the turn.
    const Vec3 level{target->Position().x, node->Position().y, target->Position().z};
    TurnTowards(*node, level, damping * Time::Delta());
}

}  // namespace game
