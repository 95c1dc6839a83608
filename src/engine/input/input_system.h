#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine::input {

/// The pointer id of the mouse. Fingers count from 0.
inline constexpr int kMouse = -1;

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
        Stick,
    };
    Kind kind;
    /// The pointer, or the `Stick` as a number.
    int id = kMouse;
    /// Screen pixels from the bottom left, wheel notches, or the stick's tilt.
    Vec2 value;
    /// The key's name (see input.h), or what was typed.
    std::string text;
    /// Held together with the key.
    bool shift = false, control = false;
    /// When it happened, on the clock of `Time::RealNow`. Set as the frame that first sees it
    /// begins, from how long it had waited by then.
    double realTime = 0;
    float waitedSeconds = 0;
};

/// What input needs from the device. Whatever is left empty does without.
struct Host {
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
    /// A text field gained or lost the keyboard.
    std::function<void(bool)> setTyping;
    /// The key that the player chose under a setting's name, or else `fallback`.
    std::function<std::string(const std::string& setting, const std::string& fallback)> storedKey;
    bool hasTouchScreen = false;
};

/// Collects what the window or a test feeds it and makes it count from the next frame on:
/// `World::Get<input::InputSystem>().PointerDown(input::kMouse, {10, 20})`.
class InputSystem final : public System {
public:
    Host host;

    void PointerDown(int id, Vec2 position);
    /// Also for the mouse while no button is held.
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    void TurnWheel(Vec2 notches);
    /// For a key that is already held this is a repeat, which only text fields heed.
    void KeyDown(std::string key);
    void KeyUp(std::string key);
    void Type(std::string text);
    void TiltStick(Stick stick, Vec2 tilt);
    /// Lets go of every key and finger, for when the window loses the keyboard.
    void ReleaseAll();
    /// What is fed from now on happened so many real seconds before the next frame begins. A
    /// window that knows when each event came sets it before feeding that event.
    void SetWaited(float seconds) { waited = seconds; }

    /// This frame's events, in order.
    const std::vector<InputEvent>& Events() const { return events; }
    /// See `input::TakeKey`.
    void Take(std::string_view key);

    struct State {
        /// In lower case.
        std::set<std::string> heldKeys;
        /// When each held key went down, on the clock of `Time::RealNow`; in lower case.
        std::map<std::string, double> keyDownTimes;
        std::vector<std::string> pressedKeys, releasedKeys;
        /// Those whose last press has been answered (`input::TakeKey`); in lower case.
        std::set<std::string> takenKeys;
        std::vector<Touch> touches;
        std::array<Vec2, 2> sticks;
        Vec2 pointerPosition, wheel;
        bool pointerHeld = false, pointerPressed = false, pointerReleased = false;
        /// The last key or stick that was used is the gamepad's.
        bool usesPad = false;
    };
    const State& Current() const { return state; }

private:
    void Run(Phase phase) override;
    void BeginFrame();
    void ApplyKey(InputEvent& event);
    void ApplyPointer(const InputEvent& event);

    void Queue(InputEvent event);

    std::vector<InputEvent> queued, events;
    State state;
    float waited = 0;
    /// The pointer that `State::pointerHeld` follows.
    int leadingPointer = kMouse;
};

}  // namespace engine::input
