#pragma once

#include "engine/ui/toggle.h"

namespace engine::ui {

/// At most one of its toggles is on.
class ToggleGroup final : public Behaviour {
public:
    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> Members() const;

    REFLECT(ToggleGroup, allowSwitchOff);
};

}  // namespace engine::ui
