/*
 * Shakes a node's position and tilt together, then sets off the next animator, so that a chain
 * plays link after link.
 */
#include "game/home/motion/attention/chain_of_icon_shake_animation.h"

#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr Vec3 kTilt{0, 0, 15};

}  // namespace

REGISTER(ChainOfIconShakeAnimation);

void ChainOfIconShakeAnimation::PlayEnableAnimation(std::function<void()> callback) {
    tween::NewSequence(this)
        .Append(tween::ShakePosition(node, animDuration, {vibrationDistance, vibrationDistance, 0}))
        .Join(tween::PunchRotation(node, kTilt, animDuration, vibrationStrength, elasticity))
        .OnComplete([=, this] {
            // The next link gets no callback, so the caller's one reports the end of this shake,
            // not of the chain.
            if (nextAnim) nextAnim->PlayEnableAnimation();
            if (callback) callback();
        });
}

void ChainOfIconShakeAnimation::PlayDisableAnimation(std::function<void()> /*callback*/) {
    throw std::logic_error("a shake has no motion for hiding");
}

}  // namespace game
