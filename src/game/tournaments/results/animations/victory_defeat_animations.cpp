/*
 * Runs the banner with the largest float as its duration and an empty callback for its end.
 */
#include "game/tournaments/results/animations/victory_defeat_animations.h"

#include <limits>

#include "game/presentation/overlays/run_effects_anim.h"

namespace game {

REGISTER(VictoryDefeatAnimations);

void VictoryDefeatAnimations::Play(bool won) {
    banner->Start_Animation(won, std::numeric_limits<float>::max(), {});
}

}  // namespace game
