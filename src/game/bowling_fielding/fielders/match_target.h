#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// An authoring tool: `Jump` plays a pick-up from the origin, bent so that a bone meets a target.
class MatchTarget : public Behaviour {
public:
    void Jump();

private:
    std::string state = "SideRunAndPick";
    /// The bone.
    std::string avatarTarget = "RightGrip";
    Ref<Node> target;
    float startnormalizedTime = 0, targetNormalizedTime = 0;

    REFLECT(MatchTarget, state, avatarTarget, target, startnormalizedTime, targetNormalizedTime,
            Jump);
};

}  // namespace game
