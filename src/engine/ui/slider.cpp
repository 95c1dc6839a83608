/*
 * Keeps a number within two bounds and shows it by moving the anchors of `fill` and `handle`.
 * Drags, range changes and plain calls meet in `SetValueSilently`, which rounds, clamps and places
 * the parts.
 */
#include "engine/ui/slider.h"

namespace engine::ui {

REGISTER(Slider);

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after clamping, so a push against an end already reached raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // Comparisons with NaN are false, so a clamp built on them would not stop it.
    if (std::isnan(newValue)) newValue = min;
    value = math::Clamp(wholeNumbers ? math::Round(newValue) : newValue, min, max);

    const int axis = vertical ? 1 : 0;
    const auto reaching = [&](Vec2 anchor, float fraction) {
        anchor[axis] = fraction;
        return anchor;
    };
    const float reach = NormalizedValue();
    if (fill) fill->SetAnchors(reaching(fill->AnchorMin(), 0), reaching(fill->AnchorMax(), reach));
    if (handle)
        handle->SetAnchors(reaching(handle->AnchorMin(), reach),
                           reaching(handle->AnchorMax(), reach));
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsUsable()) return;
    const Ref<Rect> moving = handle ? handle : fill;
    // Anchors are fractions of the parent, so the pointer is measured there too.
    const Ref<Rect> track = moving ? Rect::Of(moving->node->Parent()) : GetRect();
    const std::optional<Vec2> point = track->ToLocal(pointer.position);
    if (!point) return;
    const int axis = vertical ? 1 : 0;
    const Box box = track->LocalBox();
    SetValue(math::Lerp(min, max, math::InverseLerp(box.min[axis], box.max[axis], (*point)[axis])));
}

}  // namespace engine::ui
