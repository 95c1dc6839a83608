#pragma once

#include "engine/scene/node.h"

// A component hears of touches by also deriving from these. A touch goes to the topmost element
// under it, and from there up to the nearest node with a running handler of each kind.
namespace engine::ui {

/// A finger or the mouse. Positions are screen pixels from the bottom left.
struct Pointer {
    int id = 0;
    Vec2 position, pressPosition;
    /// Since the last event.
    Vec2 delta;
    /// The topmost element where it went down.
    Ref<Node> pressed;
    /// When it went down, on the clock of `Time::RealNow`: perhaps between two frames.
    double downTime = 0;
    bool dragging = false;
};

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Always follows a down, wherever the touch ends.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After the up, if it ended on this node and no other node took it for a drag.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// False leaves the drag to a handler further up.
    virtual bool WantsDrag(const Pointer& /*pointer*/) const { return true; }
    /// True begins the drag with the first movement, not after a few pixels.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

/// While press handlers hear of a pointer going down (and whatever they call), when it went down,
/// on the clock of `Time::RealNow`; otherwise the time of this frame. What a press sets off is
/// judged by it, so that it does not depend on how long the frame was.
double PressTime();

/// The topmost element at a screen point; unset when a touch there reaches the world.
Ref<Node> ElementAt(Vec2 screenPoint);

}  // namespace engine::ui
