#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// An on-screen stick that fills its rectangle. A subclass may use any life-cycle hook, and calls
/// the base's when it overrides a pointer one.
class Joystick : public Control, public DragHandler {
public:
    /// A centred child, exactly at (0, 0) while the stick is at rest.
    Ref<Rect> handle;
    /// The handle's reach, as a fraction of the radius.
    float handleRange = 1;
    float deadZone = 0;

    /// At most 1 long, y up.
    Vec2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }
    /// Back to rest.
    void Release();

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnPointerUp(const Pointer&) override { Release(); }
    void OnDrag(const Pointer& pointer) override;
    bool DragsAtOnce() const override { return true; }

private:
    Vec2 direction;

    REFLECT_DERIVED(Joystick, Control, handle, handleRange, deadZone);
};

}  // namespace engine::ui
