#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine::ui {

/// One choice out of a list that opens over everything else.
class Dropdown final : public Control {
public:
    Signal<int> onValueChanged;
    Ref<Label> caption;
    /// Inactive; a copy of it is the open list.
    Ref<Node> list;
    /// Inside `list`, with a label; copied for each option.
    Ref<Button> item;

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the chosen index as far as it can, silently.
    void SetOptions(std::vector<std::string> value);
    int Value() const { return value; }
    /// Raises `onValueChanged` if that is a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(openList); }
    void Open();
    void Close();

private:
    void OnEnable() override { SetValueSilently(value); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const Pointer&) override;
    void AddBackdrop(int order);

    std::vector<std::string> options;
    int value = 0;
    Ref<Node> openList, backdrop;

    REFLECT_DERIVED(Dropdown, Control, options, value, caption, list, item, onValueChanged,
                    SetValue);
};

}  // namespace engine::ui
