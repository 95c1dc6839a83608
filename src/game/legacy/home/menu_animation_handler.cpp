/*
 * Starts the listed animators one after another, 0.05 seconds apart.
 */
#include "game/legacy/home/menu_animation_handler.h"

#include "game/home/motion/ui_animator.h"

namespace game {

REGISTER(MenuAnimationHandler);

Routine MenuAnimationHandler::PlayEasyTweenAnimation() {
    // Walks a copy, so the list may change during the waits; a null entry still takes its wait.
    for (const Ref<UiAnimator>& animator : std::vector(easyTweens)) {
        if (animator) animator->PlayEnableAnimation();
        co_await Seconds(kStagger);
    }
}

}  // namespace game
