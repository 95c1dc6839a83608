#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

/// Knows whether its control is held down.
class ButtonCheck : public Behaviour, public ui::PressHandler {
public:
    bool KeyDown = false;

private:
    void OnPointerDown(const ui::Pointer&) override { KeyDown = true; }
    void OnPointerUp(const ui::Pointer&) override { KeyDown = false; }

    REFLECT(ButtonCheck);
};

}  // namespace game
