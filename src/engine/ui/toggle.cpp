/*
 * Holds an on or off state, shows the node that belongs to it, and when switched on switches off
 * the others in its group.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine::ui {

REGISTER(Toggle);

void Toggle::OnEnable() {
    ShowState();
}

Ref<ToggleGroup> Toggle::JoinedGroup() const {
    if (group) return group;
    return node->GetInParent<ToggleGroup>();
}

void Toggle::OnPointerClick(const Pointer&) {
    const Ref<ToggleGroup> joined = JoinedGroup();
    if (IsUsable() && (!isOn || !joined || joined->allowSwitchOff)) SetOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    ShowState();
    if (const Ref<ToggleGroup> joined = JoinedGroup(); joined && value) {
        for (const Ref<Toggle>& other : joined->Members()) {
            // This cannot come back here, as switching off leaves the group alone. The others
            // raise their events before this one does.
            if (other && other.Get() != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged.Raise(value);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace engine::ui
