/*
 * Turns a touch into a direction at most 1 long and moves the handle to match.
 */
#include "engine/ui/joystick.h"

namespace engine::ui {

REGISTER(Joystick);

void Joystick::Release() {
    direction = {};
    handle->SetAnchoredPosition({});
}

void Joystick::OnDrag(const Pointer& pointer) {
    const Box box = GetRect()->LocalBox();
    const std::optional<Vec2> point = GetRect()->ToLocal(pointer.position);
    if (!point || box.IsEmpty() || !IsUsable()) return Release();

    const Vec2 radius = box.Size() * 0.5f;
    // Divided by each half size, so 1 is the rim on either axis: a touch 100 right of centre with
    // radius 50 gives 2, shortened to 1 below.
    direction = (*point - box.Center()) / radius;
    const float length = math::Length(direction);
    if (length <= deadZone) return Release();
    if (length > 1) direction /= length;
    handle->SetAnchoredPosition(direction * radius * handleRange);
}

}  // namespace engine::ui
