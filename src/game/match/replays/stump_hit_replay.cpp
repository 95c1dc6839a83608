/*
 * Plays the last second before the stumps are hit at quarter speed, and ends 0.75 seconds after
 * the hit.
 */
#include "game/match/replays/stump_hit_replay.h"

namespace game {

REGISTER(StumpHitReplay);

float StumpHitReplay::Plan(const Playback& playback, Curtain::EventType) {
    SlowDownAt(playback.StumpHitTime - 1, 0.25f);
    return playback.StumpHitTime + 0.75f;
}

}  // namespace game
