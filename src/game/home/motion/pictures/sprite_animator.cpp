/*
 * Gathers frame time and moves on by one picture, wrapping at the end, once `frameRate` seconds
 * have passed.
 */
#include "game/home/motion/pictures/sprite_animator.h"

#include "engine/render/sprite_renderer.h"

namespace game {

REGISTER(SpriteAnimator);

void SpriteAnimator::Update() {
    timer += Time::Delta();
    if (timer < frameRate || frameArray.empty()) return;
    // Subtracting, not zeroing, carries the surplus over: 0.13 against 0.1 leaves 0.03 for the
    // next picture.
    timer -= frameRate;
    currentframe = (currentframe + 1) % frameArray.size();
    node->Get<SpriteRenderer>()->sprite = frameArray[currentframe];
}

}  // namespace game
