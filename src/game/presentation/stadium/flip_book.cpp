#include "game/presentation/stadium/flip_book.h"

#include "engine/core/clock.h"

namespace game {

void FlipBook::Advance(const std::vector<Asset<Texture>>& frames, float secondsPerFrame,
                       Material& material) {
    secondsLeft -= Time::Delta();
    const int last = static_cast<int>(frames.size()) - 1;
    if (secondsLeft > 0 || last < 1) return;
    secondsLeft = secondsPerFrame;
    if (index >= last) {
        direction = -1;
    } else if (index <= 1) {
        direction = 1;
    }
    // The set may be a shorter one than at the last turn.
    index = std::min(index + direction, last);
    material.texture = frames[index];
}

}  // namespace game
