#pragma once

#include "engine/animation/animator.h"

namespace engine {

/// Plays clips by name, from its controller or made at run time. With a start state it is a
/// timeline, which runs each time its node is activated.
class ClipPlayer : public Animator {
public:
    /// Makes the clip playable under its name, in place of any other of that name.
    void AddClip(AnimationClip clip);
    /// Everything keeps its pose.
    void Stop() { LeaveState(); }

    REFLECT_DERIVED(ClipPlayer, Animator, Stop);
};

}  // namespace engine
