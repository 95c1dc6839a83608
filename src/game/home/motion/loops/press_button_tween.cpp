/*
 * Scales a node evenly between offset and whatever size it has when the motion begins.
 */
#include "game/home/motion/loops/press_button_tween.h"

namespace game {

REGISTER(PressButtonTween);

tween::Tween PressButtonTween::Begin() {
    return tween::Scale(node, Vec3(offset, 1), duration)
        .Ease(Ease::Linear)
        .Loops(tween::kForever, tween::Loop::Yoyo);
}

}  // namespace game
