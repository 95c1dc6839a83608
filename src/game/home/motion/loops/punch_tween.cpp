/*
 * Repeats a punch in scale on x and y for ever.
 */
#include "game/home/motion/loops/punch_tween.h"

namespace game {

REGISTER(PunchTween);

tween::Tween PunchTween::Begin() {
    // A punch works from the scale it finds, so one cut short would shift the next.
    node->SetLocalScale({normalScale, normalScale, 1});
    return tween::PunchScale(node, {maxScaleOffset, maxScaleOffset, 0}, duration, vibrations,
                             elasticity)
        .Loops(tween::kForever, tween::Loop::Yoyo);
}

}  // namespace game
