/*
 * Starts animators in three ways: after a delay, on enabling, or by state name on request.
 */
#include "game/home/motion/cues/animator_cues.h"

#include "engine/animation/animator.h"

namespace game {

REGISTER(FlareAnimationHandler);
REGISTER(LoadingBar);
REGISTER(AnimationCheck);

void FlareAnimationHandler::Start() {
    // An animator that is already enabled is left alone. The method is invoked by name, so
    // renaming it means changing this string.
    if (!animator->Enabled()) Invoke("EnableAnimator", Random().Range(1.0f, 1.5f));
}

void FlareAnimationHandler::EnableAnimator() {
    animator->SetEnabled(true);
}

void LoadingBar::OnEnable() {
    animator->Play(loop);
}

void AnimationCheck::PlayAnimation(const std::string& stateName) {
    node->Get<Animator>()->Play(stateName);
}

}  // namespace game
