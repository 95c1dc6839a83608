/*
 * Feeds two inputs to the batting controller: the gamepad's right stick, which plays a shot, and
 * the movement slider, which shifts the striker. Update polls the stick until a shot is played,
 * and after that only Reset lets it play again. Slider changes go through sliderMove, which
 * measures them against PreviousValue, so code that sets the slider silently must keep the two
 * equal.
 */
#include "game/batting/input/joystick_controller.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/slider.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"

namespace game {
namespace {

constexpr float kLongestSlide = 0.3f;
constexpr float kNudgePerSecond = 1.6f;

}  // namespace

REGISTER(JoystickController);

void JoystickController::Reset() {
    shotAngleSeleted = false;
    shotAxisHoldCount = 0;
    currentShotAngle = 0;
}

void JoystickController::Update() {
    const Vec2 stick = input::PadStick(input::Stick::Right);
    // Its angles run the other way round from the pad's, and right must be the screen's right.
    if (!shotAngleSeleted) UpdateShotDirection(-stick.x, stick.y, true);
    SliderMovementCheck();
}

void JoystickController::UpdateShotDirection(float horizontal, float vertical, bool triggerShot) {
    if (std::abs(horizontal) <= DEAD_ZONE && std::abs(vertical) <= DEAD_ZONE) return;
    currentShotAngle = math::Repeat(std::atan2(vertical, horizontal) * math::kRadToDeg + 90, 360);
    // What counts is how evenly the angle changes from call to call. Angles of 100, 103 and 106
    // change by 3 and 3, a difference of 0, which is below 1 and adds to the count.
    const float change =
        std::abs(currentShotAngle - std::exchange(previousShotAngle, currentShotAngle));
    if (std::abs(change - std::exchange(previousShotAngleDiff, change)) < STABILIZATION_VALUE)
        ++shotAxisHoldCount;
    // Strictly above 10, so the eleventh counted call plays the shot.
    if (triggerShot && shotAxisHoldCount > THRESHOLD_COUNT) ShotButtonPressed();
}

void JoystickController::ShotButtonPressed() {
    battingController->PlayShot(currentShotAngle);
    shotAngleSeleted = true;
}

void JoystickController::SliderMovementCheck() {
    Movementslider->SetInteractable(!battingController->ballDelivered);
    // Sent on every frame once the ball is delivered, so receivers must bear repeated End calls.
    if (battingController->ballDelivered) MoveButtonReleased();
}

void JoystickController::CentreSlider() {
    Movementslider->SetValueSilently(0);
    // Without this, the next small drag from the middle would be measured from the old position
    // and could be refused as a leap.
    PreviousValue = 0;
}

void JoystickController::Nudge(float direction) {
    if (!Movementslider->IsUsable()) return;
    // The cap of 0.15 per frame stays under the 0.3 that sliderMove refuses, so a long frame still
    // moves the striker. PreviousValue is left for sliderMove to update.
    Movementslider->SetValue(
        PreviousValue + direction * std::min(kNudgePerSecond * Time::Delta(), kLongestSlide / 2));
}

void JoystickController::sliderMove() {
    const float change = Movementslider->Value() - PreviousValue;
    // The handle jumps back silently, so the refusal does not count as another change.
    if (std::abs(change) >= kLongestSlide) return Movementslider->SetValueSilently(PreviousValue);
    if (change == 0) return;
    PreviousValue = Movementslider->Value();
    battingController->MoveStriker(change < 0 ? SwipeTouch::Right : SwipeTouch::Left);
    // Runs only when the slide turns round. The direction starts at 0, so the very first slide
    // counts as a turn too.
    if (std::exchange(slideDirection, math::Sign(change)) != math::Sign(change))
        battingController->striker->SetBatsmanVector();
}

void JoystickController::CheckMovement() {
    constexpr float kLeastDrag = 0.1f;
    const float x = input::PointerPosition().x;
    if (x < static_cast<float>(Screen::Width()) / 2 ||
        battingController->battingJoystickController->GetJoystickClicked())
        return;
    if (input::PointerPressed()) pressX = x;
    const bool dragged = input::PointerHeld() && std::abs(pressX - x) > kLeastDrag;
    // Acts only when dragging starts or stops, not on each frame between.
    if (std::exchange(moving, dragged) == dragged) return;
    dragged ? MoveButtonPressed() : MoveButtonReleased();
}

void JoystickController::MoveButtonPressed() {
    battingController->MoveStriker(SwipeTouch::Begin);
}

void JoystickController::MoveButtonReleased() {
    battingController->MoveStriker(SwipeTouch::End);
}

}  // namespace game
