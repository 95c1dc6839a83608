#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

class Button final : public Control {
public:
    Signal<> onClick;

    /// Raises `onClick`, if it is usable.
    void Click();

private:
    void OnPointerClick(const Pointer&) override { Click(); }

    REFLECT_DERIVED(Button, Control, onClick, Click);
};

}  // namespace engine::ui
