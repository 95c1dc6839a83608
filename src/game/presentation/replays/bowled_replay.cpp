/*
 * Plans a replay that ends two seconds after the stumps are hit, and slows it further shortly
 * before the hit.
 */
#include "game/presentation/replays/bowled_replay.h"

namespace game {

REGISTER(BowledReplay);

float BowledReplay::Plan(const Playback& playback, Curtain::EventType) {
    // `StumpHitTime` counts from the start of the replay: begun at 100 with a hit at 4, the stumps
    // fall at 104 and `FocusCamera` slows time after 103.25.
    focusOnStumpTime = Time::Now() + playback.StumpHitTime;
    At(kCurtainSeconds, [] { Time::SetScale(0.75f); });
    return playback.StumpHitTime + 2;
}

void BowledReplay::FocusCamera() {
    constexpr float kSlowingBefore = 0.75f;
    if (Time::Now() > focusOnStumpTime - kSlowingBefore) Time::SetScale(kStumpsSlowMotion);
}

}  // namespace game
