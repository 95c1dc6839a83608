#include "game/presentation/replays/no_ball_replay.h"

namespace game {

REGISTER(NoBallReplay);

float NoBallReplay::Plan(const Playback& playback, Curtain::EventType) {
    At(kCurtainSeconds, [] { Time::SetScale(0.75f); });
    SlowDownAt(playback.BallDeliveredTime - 1, 0.5f);
    return playback.BallDeliveredTime + 1;
}

}  // namespace game
