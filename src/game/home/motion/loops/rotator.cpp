/*
 * Turns a node to offset at constant speed and starts over; from 0, a full 360 repeats without a
 * visible jump.
 */
#include "game/home/motion/loops/rotator.h"

namespace game {

REGISTER(Rotator);

tween::Tween Rotator::Begin() {
    return tween::LocalRotate(node, offset, duration, tween::Turn::Full)
        .Ease(Ease::Linear)
        .Loops(tween::kForever);
}

}  // namespace game
