/*
 * Fades a panel in through the alpha of the ui::Group on its own node, which must be there.
 */
#include "game/home/motion/panel_fade_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/group.h"

namespace game {

REGISTER(PanelFadeAnimation);

void PanelFadeAnimation::PlayEnableAnimation(std::function<void()> callback) {
    const Ref<ui::Group> group = node->Get<ui::Group>();
    // Starts from nothing each time, so a panel shown before fades in again.
    group->SetAlpha(0);
    tween::Fade(group, 1, animDuration).OnComplete(std::move(callback));
}

void PanelFadeAnimation::PlayDisableAnimation(std::function<void()> /*callback*/) {
    throw std::logic_error("a fade has no motion for hiding");
}

}  // namespace game
