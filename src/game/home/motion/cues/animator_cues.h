#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Small behaviours that start an animator.

/// Enables a disabled animator after a random moment, so that flares are out of step.
class FlareAnimationHandler : public Behaviour {
public:
    void EnableAnimator();

private:
    void Start() override;

    Ref<Animator> animator;

    REFLECT(FlareAnimationHandler, animator, EnableAnimator);
};

/// Plays a looping state whenever it is shown.
class LoadingBar : public Behaviour {
public:
    void Show(bool shown) { SetActive(shown); }

private:
    void OnEnable() override;

    Ref<Animator> animator;
    std::string loop;

    REFLECT(LoadingBar, animator, loop, Show);
};

/// Plays a state of its node's animator on request.
class AnimationCheck : public Behaviour {
public:
    void PlayAnimation(const std::string& stateName);

    REFLECT(AnimationCheck, PlayAnimation);
};

}  // namespace game
