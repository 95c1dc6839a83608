/*
 * Turns off the tracked ball's indicator and records the boundary, or does nothing without a ball.
 */
#include "game/presentation/cameras/tracking/tracking_camera.h"

namespace game {

void TrackingCamera::BallReachedBoundary() {
    if (!ball) return;
    ball->EnableBallIndicator(false);
    ballReachedBoundary = true;
}

}  // namespace game
