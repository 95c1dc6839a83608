/*
 * Runs the part common to the replays: each step is a delayed call on this object, so stopping its
 * routines cancels whatever is still to come. ReplayStarted clears old steps, and ReplayStopped
 * undoes what the steps may have changed.
 */
#include "game/match/replays/replayer.h"

#include "game/foundation/config/game_data.h"
#include "game/foundation/util/utility.h"

namespace game {

void Replayer::ReplayStarted(Playback& playback, Curtain::EventType eventType) {
    StopAllRoutines();
    if (shot) shot->SetActive(true);
    At(kCurtainSeconds, [this, eventType] { curtain->Open(eventType); });
    // Plan runs before this call to At, so its steps are scheduled ahead of the end.
    At(Plan(playback, eventType), [&playback] { playback.StopPlayBack(); });
}

void Replayer::ReplayStopped() {
    StopAllRoutines();
    // A replay stopped within its first second has not reached the step that opens the curtain.
    if (curtain->IsClosed()) curtain->Open(Curtain::EventType::None);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    if (umpires) umpires->SetActive(true);
    if (shot) shot->SetActive(false);
    TidyUp();
}

void Replayer::At(float seconds, std::function<void()> step) {
    Utility::InvokeLater(this, std::move(step), seconds);
}

void Replayer::SlowDownAt(float seconds, float timeScale) {
    At(seconds, [this, timeScale] {
        Time::SetScale(timeScale);
        if (umpires) umpires->SetActive(false);
    });
}

}  // namespace game
