/*
 * Decides whether a control can be operated and turns its state into a tint and zoom. Being
 * switched off goes before being held, and held before hovered, so one tint applies at a time.
 */
#include "engine/ui/control.h"

#include "engine/ui/group.h"
#include "engine/ui/runtime/elements.h"
#include "engine/ui/runtime/ui_system.h"

namespace engine::ui {

bool Control::IsUsable() const {
    if (!interactable || !IsRunning()) return false;
    for (Ref<Node> at = node; at; at = at->Parent()) {
        const Ref<Group> group = at->Get<Group>();
        // The control's own node counts too. A disabled `Group` component locks nothing.
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

bool Control::IsHeld() const {
    return World::Get<UiSystem>().pointers.IsHeld(*node);
}

void Control::Affect(Appearance& appearance) const {
    // A locked group does not dim its controls: groups are locked for the length of a fade.
    if (!interactable) {
        appearance.tint *= disabledTint.ToVector();
    } else if (IsHeld() && IsUsable()) {
        appearance.tint *= pressedTint.ToVector();
        // Keeps the middle in place: at zoom 1, a centre at 100 and a scale of 0.9 add 10, and 100
        // * 0.9 + 10 is 100 again. It needs the zoom from before the next statement.
        appearance.zoomOffset +=
            GetRect()->ScreenBox().Center() * (1 - pressedScale) * appearance.zoom;
        appearance.zoom *= pressedScale;
    } else if (World::Get<UiSystem>().pointers.IsHovered(*node) && IsUsable()) {
        appearance.tint *= hoverTint.ToVector();
    }
}

}  // namespace engine::ui
