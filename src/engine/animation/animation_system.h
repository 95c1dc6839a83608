#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Animator;

/// Poses every running animator, and only then fires their events.
class AnimationSystem : public System {
public:
    void Add(Animator& animator);
    void Run(Phase phase) override;

private:
    void ForEachRunning(void (Animator::*step)());

    std::vector<Ref<Animator>> animators;
};

}  // namespace engine
