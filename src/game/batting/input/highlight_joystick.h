#pragma once

#include <vector>

#include "engine/ui/joystick.h"
#include "game/prelude.h"

namespace game {

/// A stick that lights the one of twelve sectors that it points into.
class HighlightJoystick : public ui::Joystick {
public:
    /// Back to the middle, with nothing lit.
    void ResetHandle();

    void OnDrag(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer&) override { ResetHandle(); }

private:
    void Light(int sector);

    /// From shot angle 0 on.
    std::vector<Ref<Node>> highlighterArray;

    REFLECT_DERIVED(HighlightJoystick, ui::Joystick, highlighterArray);
};

}  // namespace game
