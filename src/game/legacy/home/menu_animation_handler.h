#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class UiAnimator;

/// Brings the buttons of the home of old in one after another.
class MenuAnimationHandler : public Behaviour {
public:
    Routine PlayEasyTweenAnimation();

private:
    static constexpr float kStagger = 0.05f;

    void Start() override { StartRoutine(PlayEasyTweenAnimation()); }

    std::vector<Ref<UiAnimator>> easyTweens;

    REFLECT(MenuAnimationHandler, easyTweens);
};

}  // namespace game
