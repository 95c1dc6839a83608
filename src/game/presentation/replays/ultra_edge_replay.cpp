#include "game/presentation/replays/ultra_edge_replay.h"

namespace game {

REGISTER(UltraEdgeReplay);

float UltraEdgeReplay::Plan(const Playback& playback, Curtain::EventType) {
    At(kCurtainSeconds, [] { Time::SetScale(0.75f); });
    At(playback.BallDeliveredTime - 1, [] { Time::SetScale(0.5f); });
    // The pace holds through the contact; the replay ends just after it.
    return playback.BallDeliveredTime + 0.7f;
}

}  // namespace game
