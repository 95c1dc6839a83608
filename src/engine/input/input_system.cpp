/*
 * Gathers pointer, key, wheel, stick and text input and turns it into one steady state and one
 * event list per frame. The feeding methods only append to `queued`, so nothing they do shows
 * until `Run` reaches the input phase. `Run` first clears what belonged to the last frame, then
 * applies the queue in the order it was fed and moves each applied event to `events`. What can't
 * be applied yet stays in the queue for the next frame.
 */
#include "engine/input/input_system.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"

namespace engine::input {
namespace {

using Kind = InputEvent::Kind;

constexpr float kStickDeadZone = 0.15f;

}  // namespace

void InputSystem::Queue(InputEvent event) {
    event.waitedSeconds = waited;
    // Negative means not worked out yet. `Run` clamps real times to 0 or more, so it never sets a
    // time twice.
    event.realTime = -1;
    queued.push_back(std::move(event));
}

void InputSystem::PointerDown(int id, Vec2 position) {
    Queue({Kind::PointerDown, id, position});
}
void InputSystem::PointerMove(int id, Vec2 position) {
    Queue({Kind::PointerMove, id, position});
}
void InputSystem::PointerUp(int id, Vec2 position) {
    Queue({Kind::PointerUp, id, position});
}
void InputSystem::TurnWheel(Vec2 notches) {
    Queue({.kind = Kind::Wheel, .value = notches});
}
void InputSystem::KeyDown(std::string key) {
    Queue({.kind = Kind::KeyDown, .text = std::move(key)});
}
void InputSystem::KeyUp(std::string key) {
    Queue({.kind = Kind::KeyUp, .text = std::move(key)});
}
void InputSystem::Type(std::string text) {
    Queue({.kind = Kind::Text, .text = std::move(text)});
}

void InputSystem::TiltStick(Stick stick, Vec2 tilt) {
    // The length of the tilt counts, not each axis: (0.1, 0.1) measures 0.14 and becomes zero,
    // while (0.1, 0.12) measures 0.156 and passes unscaled.
    if (math::Length(tilt) < kStickDeadZone) tilt = {};
    Queue({Kind::Stick, static_cast<int>(stick), tilt});
}

void InputSystem::ReleaseAll() {
    // These calls only queue, so the lists walked here don't change during the loops.
    for (const std::string& key : state.heldKeys) KeyUp(key);
    for (const Touch& touch : state.touches) PointerUp(touch.id, touch.position);
    for (Stick stick : {Stick::Left, Stick::Right}) TiltStick(stick, {});
}

void InputSystem::Run(Phase phase) {
    if (phase != Phase::Input) return;
    BeginFrame();
    // An event held back from an earlier frame keeps the time it was given then.
    for (InputEvent& event : queued) {
        if (event.realTime < 0)
            event.realTime = std::max(0.0, Time::RealNow() - event.waitedSeconds);
    }
    auto next = queued.begin();
    for (; next != queued.end(); ++next) {
        // A tap shorter than a frame ends in the next one, so that whoever polls sees both ends.
        const bool endsNewTouch =
            next->kind == Kind::PointerUp &&
            std::ranges::any_of(state.touches, [&](const Touch& touch) {
                return touch.id == next->id && touch.phase == TouchPhase::Began;
            });
        // Everything behind the held-back event waits too, which keeps the order. When down and up
        // are fed together, this frame shows the touch as Began and the next as Ended.
        if (endsNewTouch) break;

        switch (next->kind) {
            case Kind::PointerDown:
            case Kind::PointerMove:
            case Kind::PointerUp: ApplyPointer(*next); break;
            case Kind::KeyDown:
            case Kind::KeyUp: ApplyKey(*next); break;
            case Kind::Wheel: state.wheel += next->value; break;
            case Kind::Stick:
                state.sticks.at(next->id) = next->value;
                state.usesPad = state.usesPad || next->value != Vec2();
                break;
            case Kind::KeyRepeat:
            case Kind::Text: break;
        }
        events.push_back(std::move(*next));
    }
    queued.erase(queued.begin(), next);
}

void InputSystem::Take(std::string_view key) {
    state.takenKeys.insert(text::Lower(key));
}

void InputSystem::BeginFrame() {
    events.clear();
    state.pressedKeys.clear();
    state.releasedKeys.clear();
    state.wheel = {};
    state.pointerPressed = state.pointerReleased = false;
    // An ended touch stays listed for the rest of the frame it ended in, and goes here.
    std::erase_if(state.touches,
                  [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void InputSystem::ApplyKey(InputEvent& event) {
    if (event.kind == Kind::KeyDown) state.usesPad = text::Lower(event.text).starts_with("pad");
    const std::string key = text::Lower(event.text);
    if (event.kind == Kind::KeyUp) {
        state.keyDownTimes.erase(key);
        if (state.heldKeys.erase(key)) state.releasedKeys.push_back(event.text);
    } else if (state.heldKeys.insert(key).second) {
        // Only a fresh press gets here, so a repeat leaves the key taken and its first down time
        // unchanged.
        state.takenKeys.erase(key);
        state.keyDownTimes[key] = event.realTime;
        state.pressedKeys.push_back(event.text);
    } else {
        event.kind = Kind::KeyRepeat;
    }
    // Read after `heldKeys` has changed, so the press of a shift key itself already reports shift.
    event.shift = state.heldKeys.contains("leftshift") || state.heldKeys.contains("rightshift");
    event.control =
        state.heldKeys.contains("leftcontrol") || state.heldKeys.contains("rightcontrol");
}

void InputSystem::ApplyPointer(const InputEvent& event) {
    const auto touch = std::ranges::find_if(state.touches, [&](const Touch& other) {
        // Skipping ended touches gives an id that lifts and lands again within one frame a new
        // entry.
        return other.id == event.id && other.phase != TouchPhase::Ended;
    });
    if (touch != state.touches.end()) {
        // Adds up over the frame, so it must come before the position changes: from 10, moves to
        // 14 and 20 give 4 + 6 = 10.
        touch->delta += event.value - touch->position;
        touch->position = event.value;
        if (event.kind == Kind::PointerUp) {
            touch->phase = TouchPhase::Ended;
        } else if (touch->phase == TouchPhase::Stationary) {
            touch->phase = TouchPhase::Moved;
        }
    } else if (event.kind == Kind::PointerDown) {
        state.touches.push_back({event.id, TouchPhase::Began, event.value});
    }

    // While one pointer leads, the others change only `touches`. A second finger still down when
    // the leader lifts can then move `pointerPosition`, but `pointerHeld` stays false until
    // another press.
    if (state.pointerHeld && event.id != leadingPointer) return;
    state.pointerPosition = event.value;
    if (event.kind == Kind::PointerDown) {
        leadingPointer = event.id;
        state.pointerHeld = state.pointerPressed = true;
    } else if (event.kind == Kind::PointerUp && state.pointerHeld) {
        state.pointerHeld = false;
        state.pointerReleased = true;
    }
}

}  // namespace engine::input
