/*
 * Polls the pointer and turns it into step callbacks during a swipe and one angle callback at its
 * end. A press stores the start, each held frame goes through `Follow`, and the release reports
 * the angle last computed there.
 */
#include "game/batting/input/swipe_controller.h"

#include "engine/input/input.h"

namespace game {

REGISTER(SwipeController);

void SwipeController::SetUseTouchPad(bool use) {
    useTouchPad = use;
    if (touchPad) touchPad->SetActive(use);
}

void SwipeController::CheckInput() {
    // `tracking` lets a swipe that began on the pad reach its release even if `touched` is cleared
    // first.
    if (useTouchPad && !touched && !tracking) return;
    if (input::PointerPressed()) {
        tracking = true;
        TouchTrack(Touch::Begin);
        firstPressPos2D = lastMousePosition = input::PointerPosition();
    }
    if (input::PointerHeld()) Follow(input::PointerPosition());
    if (!input::PointerReleased()) return;
    tracking = false;
    TouchTrack(Touch::End);
    if (detectSwipeAngle && callbackSwipeAngle) callbackSwipeAngle(swipeAngle);
}

void SwipeController::Follow(Vec2 position) {
    const float sign = ReverseAngle ? -1 : 1;
    const Vec2 step = (position - std::exchange(lastMousePosition, position)) * sign;
    if (std::abs(step.x) > std::abs(step.y)) {
        TouchTrack(step.x > 0 ? Touch::Right : Touch::Left);
    } else if (step.y != 0) {
        TouchTrack(step.y > 0 ? Touch::Up : Touch::Down);
    }
    swipeAngle = AngleOf(position - firstPressPos2D);
}

float SwipeController::AngleOf(Vec2 swipe) {
    // With x passed first, the angle is measured from straight up. A swipe to the left gives 90
    // and then 360 - 90 = 270; reversed, it gives 90 + 180 = 270 and then 90.
    const float angle =
        std::abs(std::atan2(swipe.x, swipe.y)) * math::kRadToDeg + (ReverseAngle ? 180.0f : 0.0f);
    return swipe.x < 0 ? 360 - angle : angle;
}

void SwipeController::TouchTrack(Touch step) const {
    if (detectTouchTrack && callbackTouchTrack) callbackTouchTrack(step);
}

}  // namespace game
