/*
 * Slows the replay in two steps, at the curtain and again a second before BallDeliveredTime, then
 * lets it run two seconds past that time.
 */
#include "game/match/replays/lbw_replay.h"

namespace game {

REGISTER(LBWReplay);

float LBWReplay::Plan(const Playback& playback, Curtain::EventType) {
    At(kCurtainSeconds, [] { Time::SetScale(0.75f); });
    SlowDownAt(playback.BallDeliveredTime - 1, 0.5f);
    return playback.BallDeliveredTime + 2;
}

}  // namespace game
