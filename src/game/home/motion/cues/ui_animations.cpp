/*
 * Slides a rectangle sideways by animating its anchored x.
 */
#include "game/home/motion/cues/ui_animations.h"

#include "engine/tween/tween.h"
#include "engine/ui/rect.h"

namespace game {

REGISTER(UIAnimations);

void UIAnimations::SlideIn(const Ref<ui::Rect>& rect) {
    tween::AnchorMoveX(rect, 0, animationDuration).Ease(animationEase);
}

void UIAnimations::SlideOut(const Ref<ui::Rect>& rect) {
    // A flag 200 wide goes to x = -200; SlideIn returns it to 0, so 0 must be its shown position.
    tween::AnchorMoveX(rect, -rect->Width(), animationDuration).Ease(animationEase);
}

}  // namespace game
