/*
 * Applies the configured edge offsets to its rectangle if its flag is set, and tells whether the
 * safe area is shorter than the screen.
 */
#include "game/home/display/safe_screen_manager.h"

#include "engine/render/screen.h"
#include "engine/ui/rect.h"

namespace game {

REGISTER(SafeScreenManager);

void SafeScreenManager::ChangeNotch() {
    if (isOffSetChange) ui::Rect::Of(node)->SetOffsets({leftPos, botPos}, {rightPos, topPos});
}

bool SafeScreenManager::HasNotchDisplay() {
    // Only heights are compared, so a safe area that is merely narrower does not count.
    return Screen::Size().y > Screen::SafeArea().Size().y;
}

}  // namespace game
