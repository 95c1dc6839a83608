/*
 * Slows the replay from `kCurtainSeconds` on, again from a second before the delivery, and ends it
 * a second after. `FocusCamera` mirrors the lens across x = 0 when the non-striker stands on its
 * side.
 */
#include "game/presentation/replays/no_ball_replay.h"

#include <cmath>

#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/match/director/match_manager.h"

namespace game {

REGISTER(NoBallReplay);

float NoBallReplay::Plan(const Playback& playback, Curtain::EventType) {
    At(kCurtainSeconds, [] { Time::SetScale(0.75f); });
    SlowDownAt(playback.BallDeliveredTime - 1, 0.5f);
    return playback.BallDeliveredTime + 1;
}

void NoBallReplay::FocusCamera() {
    if (!shot || !MatchManager::Instance) return;
    const Ref<Batsman> partner = MatchManager::Instance->battingController->nonStriker;
    if (!partner) return;
    Vec3 lens = shot->Position();
    // With the partner at x = 2, a lens at 5 goes to -5; with him at 0 or below, it goes to 5.
    // Taking the absolute value first makes repeated calls give the same place.
    const float away = partner->node->Position().x > 0 ? -1.0f : 1.0f;
    lens.x = away * std::abs(lens.x);
    shot->SetPosition(lens);
}

}  // namespace game
