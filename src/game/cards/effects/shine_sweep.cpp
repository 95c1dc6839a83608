/*
 * With the default times a round lasts 0.8 + 2.4 = 3.2 seconds; stopping resets the shine.
 */
#include "game/cards/effects/shine_sweep.h"

namespace game {

REGISTER(ShineSweep);

void ShineSweep::Update() {
    elapsed = play ? elapsed + Time::Delta() : 0;
    if (elapsed >= duration + loopDelay) {
        elapsed = 0;
        play = loop;
    }
    image->SetShine(elapsed < duration ? elapsed / duration : 0);
}

}  // namespace game
