/*
 * Answers questions about the player's input from the current state of the world's InputSystem,
 * storing nothing itself. Each query fetches that state through Now, and only TakeKey changes
 * something, by passing the press on to the system.
 */
#include "engine/input/input.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/input/input_system.h"

namespace engine::input {
namespace {

const InputSystem::State& Now() {
    return World::Get<InputSystem>().Current();
}

bool Lists(const std::vector<std::string>& keys, std::string_view key) {
    // Ignores case itself, whereas the lookups in heldKeys, keyDownTimes and takenKeys lower the
    // asked name and so match only names stored in lower case.
    return std::ranges::any_of(
        keys, [&](const std::string& other) { return text::EqualsIgnoringCase(other, key); });
}

}  // namespace

bool KeyHeld(std::string_view key) {
    return Now().heldKeys.contains(text::Lower(key));
}
bool KeyPressed(std::string_view key) {
    return Lists(Now().pressedKeys, key);
}
bool KeyReleased(std::string_view key) {
    return Lists(Now().releasedKeys, key);
}
double KeyDownTime(std::string_view key) {
    const auto found = Now().keyDownTimes.find(text::Lower(key));
    return found == Now().keyDownTimes.end() ? Time::RealNow() : found->second;
}
const std::vector<std::string>& PressedKeys() {
    return Now().pressedKeys;
}
void TakeKey(std::string_view key) {
    World::Get<InputSystem>().Take(key);
}
bool KeyTaken(std::string_view key) {
    return Now().takenKeys.contains(text::Lower(key));
}
Vec2 PadStick(Stick stick) {
    return Now().sticks.at(static_cast<size_t>(stick));
}
std::span<const Touch> Touches() {
    // A view of the system's own state, not a copy, so copy what must outlast the frame.
    return Now().touches;
}
bool PointerHeld() {
    return Now().pointerHeld;
}
bool PointerPressed() {
    return Now().pointerPressed;
}
bool PointerReleased() {
    return Now().pointerReleased;
}
Vec2 PointerPosition() {
    return Now().pointerPosition;
}
Vec2 Wheel() {
    return Now().wheel;
}

}  // namespace engine::input
