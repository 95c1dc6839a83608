#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/replays/replayer.h"
#include "game/prelude.h"

namespace game {

/// The replay of a no-ball: it slows for the bowler's front foot, with the umpires out of the way.
class NoBallReplay : public Replayer {
    float Plan(const Playback& playback, Curtain::EventType eventType) override;
    /// The lens, square of the bowler's crease, keeps to the side away from the non-striker, who
    /// would stand between it and the front foot.
    void FocusCamera() override;

    REFLECT_DERIVED(NoBallReplay, Replayer);
};

}  // namespace game
