/*
 * Raises the shine from 0 to 1 over `duration`, rests for `loopDelay`, then repeats or clears
 * `play`.
 */
#include "game/cards/effects/shine_effect.h"

#include "game/home/motion/attention/shine_effect.h"

namespace game {

REGISTER(ShineEffect);

void ShineEffect::Update() {
    elapsed = play ? elapsed + Time::Delta() : 0;
    if (elapsed >= duration + loopDelay) {
        elapsed = 0;
        play = loop;
    }
    image->SetShine(elapsed < duration ? elapsed / duration : 0);
}

}  // namespace game
