#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// What the player is doing in this frame, whatever the time scale. Positions are screen pixels
/// from the bottom left. "Pressed" and "released" hold for one frame.
namespace engine::input {

// Keys go by name, whatever the case: "A", "Alpha1", "Keypad1", "F1", "Space", "Return", "Escape",
// "Backspace", "Delete", "Tab", "Home", "End", "LeftArrow", "RightShift", "LeftControl", "LeftAlt".
// The gamepad's buttons are keys too: "PadA", "PadB", "PadX", "PadY", "PadL1", "PadR1", "PadL2",
// "PadR2", "PadStart", "PadBack", "PadLeft", "PadRight", "PadUp", "PadDown".
bool KeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);
/// When a held key went down, on the clock of `Time::RealNow`: perhaps between frames. The time
/// of this frame for a key that is not held.
double KeyDownTime(std::string_view key);
/// Every key that went down in this frame, in order.
const std::vector<std::string>& PressedKeys();
/// Notes that this press of a key, in the frame that it went down or up or between, has been
/// answered. For a key whose meaning depends on what lies on top, such as the back key: a screen
/// that answers it says so, and what answers it only where nothing else has (`ui::BackKey`)
/// leaves it alone. A new press is unanswered again.
void TakeKey(std::string_view key);
bool KeyTaken(std::string_view key);

enum class Stick { Left, Right };
/// Each axis -1 to 1, y up; exactly zero at rest or without a gamepad.
Vec2 PadStick(Stick stick);

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse while its button is held.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position, delta;
};
/// Oldest first.
std::span<const Touch> Touches();

// The mouse's main button, or the first finger.
bool PointerHeld();
bool PointerPressed();
bool PointerReleased();
Vec2 PointerPosition();
/// Notches in this frame; up and right are positive.
Vec2 Wheel();

}  // namespace engine::input
