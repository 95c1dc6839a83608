/*
 * Fills a catch point in one call, taking over the strings that it is given by value.
 */
#include "game/bowling_fielding/keeper/catch_point.h"

namespace game {

REGISTER(CatchPoint);

void CatchPoint::SetInfo(std::string state, float frameTime, Vec3 localPosition,
                         std::string length) {
    animation = std::move(state);
    catchFrameTime = frameTime;
    catchPositionLocal = localPosition;
    info = std::move(length);
}

}  // namespace game
