#pragma once

#include <functional>

#include "game/home/motion/ui_animator.h"
#include "game/prelude.h"

namespace game {

/// Fades in the `Group` of its node.
class PanelFadeAnimation : public UiAnimator {
public:
    void PlayEnableAnimation(std::function<void()> callback = {}) override;
    /// There is no such motion: it throws.
    void PlayDisableAnimation(std::function<void()> callback = {}) override;
    void Test() { PlayEnableAnimation(); }

    REFLECT_DERIVED(PanelFadeAnimation, UiAnimator, Test);
};

}  // namespace game
