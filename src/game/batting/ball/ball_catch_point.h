#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Marks where, and with which clip, a ball is caught.
class BallCatchPoint : public Behaviour {
public:
    std::string animationName;
    float ballReachTime = 0;

    Vec3 Position() const { return node->Position(); }

    REFLECT(BallCatchPoint, animationName, ballReachTime);
};

}  // namespace game
