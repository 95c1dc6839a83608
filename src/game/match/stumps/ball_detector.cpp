/*
 * Watches one delivery between `Enable(true)` and its report, which goes to the listener if there
 * is one, else to the stump controller. `Reset` must come before the next delivery, since a
 * detected ball silences both reports.
 */
#include "game/match/stumps/ball_detector.h"

#include "engine/physics/collider.h"
#include "game/batting/ball/ball.h"
#include "game/foundation/util/utility.h"
#include "game/match/stumps/stump_controller.h"

namespace game {

REGISTER(BallDetector);

void BallDetector::Enable(bool value) {
    enable = value;
    collider->SetEnabled(value);
}

void BallDetector::Turn(Side side) {
    node->SetLocalScale({side == Side::Left ? -1 : 1, 1, 1});
}

bool BallDetector::IsRightBall(Vec3 pitch, Vec3 target) const {
    return collider->WorldBounds().Intersect({pitch, target - pitch}).has_value();
}

void BallDetector::OnTriggerEnter(Collider& other) {
    if (other.node != ball->node || !enable || ballDetected) return;
    ballDetected = true;
    if (listener) return listener->BallDetected(ball);
    stumpController->BallDetected();
}

void BallDetector::LateUpdate() {
    // A ball still in front hasn't passed. This repeats each frame until the receiver disables the
    // detector, as `StumpController::BallPassed` does.
    if (!enable || ballDetected || Utility::IsForward(this, ball)) return;
    if (listener) return listener->BallPassed(ball);
    stumpController->BallPassed();
}

}  // namespace game
