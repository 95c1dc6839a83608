#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace engine::ui {

/// Makes the button on its node a way back from what it lies on: a close or back button. The back
/// key that no screen has answered (`input::TakeKey`) presses the topmost of them that a finger
/// could reach, as a tap there would; one under a panel that has no way back does nothing. So
/// Escape does what the ✕ or BACK on top does, on every screen that does not answer it itself.
class BackKey final : public Behaviour {
public:
    static constexpr std::string_view kKey = "Escape";

    /// Whether the back key was let go in this frame and nothing has answered it yet.
    static bool IsUnanswered();
    /// Presses the topmost way back that can be reached, and answers the key; false where there
    /// is none.
    static bool PressTopmost();

private:
    void LateUpdate() override;

    REFLECT(BackKey);
};

}  // namespace engine::ui
