#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A value between two bounds. `fill` and `handle` travel across their parents; not interactable
/// and without a handle, it is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Signal<float> onValueChanged;
    OptionalRef<Rect> fill, handle;
    bool wholeNumbers = false;
    /// Grows upwards.
    bool vertical = false;

    float Value() const { return value; }
    /// Clamps, and raises `onValueChanged` if that is a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);
    float NormalizedValue() const { return math::InverseLerp(min, max, value); }

private:
    void OnEnable() override { SetValueSilently(value); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(const Pointer&) const override { return IsUsable(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    float min = 0, max = 1, value = 0;

    REFLECT_DERIVED(Slider, Control, min, max, value, wholeNumbers, vertical, fill, handle,
                    onValueChanged, SetValue);
};

}  // namespace engine::ui
