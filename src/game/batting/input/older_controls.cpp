// The small readers that the match scene no longer carries.

#include "engine/animation/animator.h"
#include "engine/ui/joystick.h"
#include "game/batting/input/batting_joystick.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/input/joystick_controller.h"
#include "game/batting/input/key_board_controller.h"
#include "game/batting/input/swipe_controller.h"
#include "game/batting/input/touch_pad.h"
#include "game/batting/input/visual_joystick_controller.h"

namespace game {

// Turns stick, pad and button input into values and calls for batting. The pad follows one pointer
// from press to release and keeps its last movement for others to read, while the visual
// controller switches a swipe reader between free swipes and on-screen controls.
REGISTER(BattingJoystick);
REGISTER(KeyBoardController);
REGISTER(TouchPad);
REGISTER(VisualJoystickController);

void BattingJoystick::Update() {
    const Vec2 stick = battingControls->Direction();
    // The half turn can make the angle negative, so it is wrapped: 90 becomes -90 and then 270.
    BattingAngle = math::Repeat(BattingJoystickPad::Angle(stick.x, stick.y) - 180, 360);
    log::Info("Batting Control Input__{}__{}__{}", BattingAngle, stick.x, stick.y);
}

Vec2 TouchPad::GetRatio() const {
    return delta / ui::Rect::Of(node)->ScreenBox().Size();
}

void TouchPad::OnPointerDown(const ui::Pointer& pointer) {
    // A second finger must not replace the stored id, or the first finger's drags and release
    // would be ignored.
    if (IsTouched()) return;
    pointerID = pointer.id;
    position = pointer.position;
}

void TouchPad::OnDrag(const ui::Pointer& pointer) {
    if (pointer.id != pointerID) return;
    delta = pointer.delta;
    position = pointer.position;
}

void TouchPad::OnPointerUp(const ui::Pointer& pointer) {
    if (pointer.id != pointerID) return;
    pointerID.reset();
    // The delta outlives the drag that set it, so without this readers would still see movement
    // after the finger lifts.
    ConsumeDelta();
}

void TouchPad::Play(const std::string& state) {
    if (const Ref<Animator> animator = node->Get<Animator>()) animator->Play(state);
}

void VisualJoystickController::Enable(bool enable) {
    swipeController->detectTouchTrack = true;
    // Steps are reported in both modes, but the closing angle only while the on-screen controls
    // are off.
    swipeController->detectSwipeAngle = !enable;
    swipeController->SetUseTouchPad(enable);
    for (const auto& control : {joystick, loft, stroke}) control->SetActive(enable);
}

void VisualJoystickController::LoftShot() {
    joystickController->ShotButtonPressed();
}

}  // namespace game
