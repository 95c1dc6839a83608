#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "game/prelude.h"

namespace game {

/// Grows out of nothing whenever it is shown, and then hides itself.
class TestAnimation : public Behaviour {
    void OnEnable() override;

    Vec3 targetScale{1}, targetPosition{0};
    float animationDuration = 1;
    Ease easingType = Ease::OutBack;

    REFLECT(TestAnimation, targetScale, targetPosition, animationDuration, easingType);
};

}  // namespace game
