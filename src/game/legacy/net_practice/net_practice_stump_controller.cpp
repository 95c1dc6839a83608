/*
 * Passes what happens at the stumps on to the manager and switches the ball detector with the
 * course of a delivery. Ready clears it and turns it off, BallDelivered turns it on, and a stroke,
 * a detection or a pass turns it off again.
 */
#include "game/legacy/net_practice/net_practice_stump_controller.h"

#include "game/legacy/net_practice/net_practice_manager.h"
#include "game/match/stumps/ball_detector.h"
#include "game/match/stumps/stump.h"

namespace game {

REGISTER(NetPracticeStumpController);

void NetPracticeStumpController::Ready() {
    ballDetector->Reset();
    ballDetector->Enable(false);
    upperStump->Enable(true);
    upperStump->EnableCollider(true);
    upperStump->Reset();
}

void NetPracticeStumpController::BallDelivered(Ref<Ball>) {
    ballDetector->Enable(true);
}

void NetPracticeStumpController::BallPlayed() {
    ballDetector->Enable(false);
}

// Unlike the two detector events, a hit on the stumps leaves the detector's state as it is.
void NetPracticeStumpController::StumpHit(Ref<Stump>, Ref<Ball>) {
    npManager->StumpHit();
}

void NetPracticeStumpController::BallDetected(Ref<Ball> ball) {
    // Turned off before the manager is told, so that it cannot undo a state that the manager's
    // answer sets.
    ballDetector->Enable(false);
    npManager->BallReached(ball);
}

void NetPracticeStumpController::BallPassed(Ref<Ball> ball) {
    ballDetector->Enable(false);
    npManager->BallOutOfPitch(ball);
}

void NetPracticeStumpController::BatsmanSide(bool leftHanded) {
    ballDetector->Turn(leftHanded ? BallDetector::Side::Left : BallDetector::Side::Right);
}

void NetPracticeStumpController::EnableStump(bool enable, bool enableCollider) {
    upperStump->Enable(enable);
    upperStump->EnableCollider(enableCollider);
}

void NetPracticeStumpController::StumpHitType(Ref<Stump> stump, game::StumpHitType hitType) {
    stump->PlayStumpHitType(hitType);
}

bool NetPracticeStumpController::IsRightBall(Vec3 pitch, Vec3 target) const {
    return ballDetector->IsRightBall(pitch, target);
}

}  // namespace game
