/*
 * Fades graphics down and up; each start and stop goes through Hold, which kills running tweens
 * before it sets a steady alpha.
 */
#include "game/home/motion/attention/blink_tween.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace game {

REGISTER(BlinkTween);

void BlinkTween::ShowTween(bool shouldTween) {
    // Full alpha is the upper end of the blink, so it must be set before the fades begin.
    Hold(1);
    if (!shouldTween) return;
    for (const Ref<ui::Graphic>& graphic : _graphics) {
        tween::Fade(graphic, maxFadeLow, _duration)
            .Ease(Ease::InQuad)
            .Loops(tween::kForever, tween::Loop::Yoyo)
            .Owner(this);
    }
}

void BlinkTween::Hold(float alpha) {
    tween::Kill(this);
    for (const Ref<ui::Graphic>& graphic : _graphics) {
        if (graphic) graphic->SetAlpha(alpha);
    }
}

}  // namespace game
