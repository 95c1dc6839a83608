/*
 * Turns the idle crowd's frames, and leaves the shared material alone while the celebration plays.
 * The idle book's countdown and place simply stand still meanwhile.
 */
#include "game/presentation/stadium/audience_animator.h"

namespace game {

REGISTER(AudienceAnimator);

void AudienceAnimator::Update() {
    if (celebration && celebration->IsPlaying()) return;
    book.Advance(sprites, speed, *Crowd);
}

}  // namespace game
