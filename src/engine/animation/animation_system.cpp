#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    if (!std::exchange(animator.listed, true)) animators.emplace_back(&animator);
}

void AnimationSystem::Run(Phase phase) {
    if (phase != Phase::Animation) return;
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        if (animator) animator->listed = animator->IsRunning();
        return !animator || !animator->listed;
    });
    ForEachRunning(&Animator::Advance);
    ForEachRunning(&Animator::FireEvents);
    // What the events have started or shown must not be drawn in a stale pose.
    ForEachRunning(&Animator::PoseIfChanged);
}

void AnimationSystem::ForEachRunning(void (Animator::*step)()) {
    // By index: a step may enable further animators.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsRunning()) {
            errors::Guard("animator", [&] { (animator->*step)(); });
        }
    }
}

}  // namespace engine
