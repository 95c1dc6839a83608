/*
 * Plays the close-in animation and reports back after a fixed two seconds; the animator is not
 * asked whether it has finished, so a longer animation needs a longer delay.
 */
#include "game/match/review/drs_camera.h"

#include "game/foundation/util/utility.h"

namespace game {

REGISTER(DRSCamera);

void DRSCamera::Focus(std::function<void()> focused) {
    constexpr float kFocusSeconds = 2;
    animator->Play(focusAnimationStr);
    if (focused) Utility::InvokeLater(this, std::move(focused), kFocusSeconds);
}

}  // namespace game
