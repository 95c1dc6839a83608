/*
 * Lights the sector under the stick while it is dragged, and puts all lights out when it is let
 * go.
 */
#include "game/batting/input/highlight_joystick.h"

#include "game/batting/input/batting_joystick_pad.h"

namespace game {

REGISTER(HighlightJoystick);

void HighlightJoystick::OnDrag(const ui::Pointer& pointer) {
    constexpr int kSectors = 12;
    // Goes first, so that the axes read below belong to this drag.
    Joystick::OnDrag(pointer);
    // Whole degrees over 30: 95.7 gives 95 / 30 = 3. Straight down can read as 360, which gives
    // 12, and the remainder brings it back to sector 0.
    Light(static_cast<int>(BattingJoystickPad::Angle(Horizontal(), Vertical())) / (360 / kSectors) %
          kSectors);
}

void HighlightJoystick::ResetHandle() {
    Release();
    // No index equals -1, so every light goes out.
    Light(-1);
}

void HighlightJoystick::Light(int sector) {
    for (int i = 0; i < std::ssize(highlighterArray); ++i)
        highlighterArray[i]->SetActive(i == sector);
}

}  // namespace game
