#pragma once

#include <functional>

#include "game/home/motion/ui_animator.h"
#include "game/prelude.h"

namespace game {

/// Shakes its node, and then starts the next animator of the chain.
class ChainOfIconShakeAnimation : public UiAnimator {
public:
    void PlayEnableAnimation(std::function<void()> callback = {}) override;
    /// There is no such motion: it throws.
    void PlayDisableAnimation(std::function<void()> callback = {}) override;
    void Test() { PlayEnableAnimation(); }

private:
    void Start() override {
        if (playOnEnable) PlayEnableAnimation();
    }

    float vibrationDistance = 10, elasticity = 1;
    int vibrationStrength = 5;
    bool playOnEnable = false;
    OptionalRef<UiAnimator> nextAnim;

    REFLECT_DERIVED(ChainOfIconShakeAnimation, UiAnimator, vibrationDistance, vibrationStrength,
                    elasticity, playOnEnable, nextAnim, Test);
};

}  // namespace game
