#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

class ToggleGroup;

class Toggle final : public Control {
public:
    Signal<bool> onValueChanged;
    /// Active only while it is on, and only while it is off.
    OptionalRef<Node> whenOn, whenOff;
    /// Unset, it joins the nearest group above it, if there is one.
    OptionalRef<ToggleGroup> group;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool value) { Set(value, true); }
    void SetOnSilently(bool value) { Set(value, false); }

private:
    friend class ToggleGroup;

    void OnEnable() override;
    void OnPointerClick(const Pointer&) override;
    void Set(bool value, bool notify);
    void ShowState();
    Ref<ToggleGroup> JoinedGroup() const;

    bool isOn = false;

    REFLECT_DERIVED(Toggle, Control, isOn, whenOn, whenOff, group, onValueChanged, SetOn);
};

}  // namespace engine::ui
