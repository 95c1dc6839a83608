#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A prepared grab of a ball that passes close by, for the older chase's fielders in the ring.
struct FielderAction {
    std::string animationStr;
    /// Seconds from the start of the clip until the ball counts as held.
    float animationWaitTime = 0;
    /// Where the hands meet the ball.
    Ref<Node> grabPoint;
    bool isLeftHandGrab = false;
    /// Squared distances of the ball from the grab point: the clip starts within the first, and
    /// takes the ball within the second.
    float animationTriggerSqrRange = 0, grabSqrRange = 0;

    REFLECT(FielderAction, animationStr, animationWaitTime, grabPoint, isLeftHandGrab,
            animationTriggerSqrRange, grabSqrRange);
};

}  // namespace game
