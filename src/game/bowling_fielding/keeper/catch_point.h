#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Where a delivery ends: in the keeper's gloves at the catch frame of one of his takes.
class CatchPoint : public Behaviour {
public:
    std::string animation;
    /// Seconds into the take.
    float catchFrameTime = 0;
    Vec3 catchPositionLocal;
    /// The length that it is made for: see `BallLengthIndicator::Text`.
    std::string info;

    void SetInfo(std::string state, float frameTime, Vec3 localPosition, std::string length);

    REFLECT(CatchPoint, animation, catchFrameTime, catchPositionLocal, info);
};

}  // namespace game
