/*
 * Pulses a node between scale 1 and 1.2, resetting it first so that a restart in mid-swell keeps
 * that range.
 */
#include "game/home/motion/loops/bounce.h"

namespace game {

REGISTER(Bounce);

tween::Tween Bounce::Begin() {
    node->SetLocalScale(Vec3(1));
    return tween::Scale(node, 1.2f, duration).Loops(tween::kForever, tween::Loop::Yoyo);
}

}  // namespace game
