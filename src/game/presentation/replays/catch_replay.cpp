/*
 * Times its changes of speed from the catch: for one at 6 seconds, 0.75 from 1.25, 0.5 from 4.25,
 * 0.75 again from 6.75, and the end at 7.
 */
#include "game/presentation/replays/catch_replay.h"

namespace game {

REGISTER(CatchReplay);

float CatchReplay::Plan(const Playback& playback, Curtain::EventType) {
    const float caught = playback.BallCaughtTime;
    At(caught - 4.75f, [] { Time::SetScale(0.75f); });
    At(caught - 1.75f, [] { Time::SetScale(0.5f); });
    At(caught + 0.75f, [] { Time::SetScale(0.75f); });
    return caught + 1;
}

}  // namespace game
