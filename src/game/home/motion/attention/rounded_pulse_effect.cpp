/*
 * Builds the endless pulse from normal size and full alpha, so that each restart looks the same.
 */
#include "game/home/motion/attention/rounded_pulse_effect.h"

#include "engine/ui/image.h"

namespace game {

REGISTER(RoundedPulseEffect);

tween::Tween RoundedPulseEffect::Begin() {
    image->SetActive(true);
    image->node->SetLocalScale(Vec3(normalScale));
    image->SetAlpha(1);
    tween::Sequence pulse = tween::NewSequence(this);
    pulse.Append(tween::Scale(image, maxScale, duration));
    if (fadeEffect) pulse.Join(tween::Fade(image, 0, duration));
    // Yoyo plays the pause backwards too: with both times at 1, the swollen ring rests 1.5 + 1.5
    // seconds before it shrinks.
    return pulse.AppendInterval(duration / 2 + resetDuration)
        .Loops(tween::kForever, tween::Loop::Yoyo);
}

}  // namespace game
