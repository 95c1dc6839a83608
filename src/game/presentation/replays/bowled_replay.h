#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/replays/replayer.h"
#include "game/prelude.h"

namespace game {

/// The replay of a batsman bowled: slower and slower into the stumps, and a look at the wreck.
class BowledReplay : public Replayer {
public:
    static constexpr float kStumpsSlowMotion = 0.35f;

    void FocusCamera() override;

private:
    float Plan(const Playback& playback, Curtain::EventType eventType) override;

    /// The game time at which the stumps are hit in the replay.
    double focusOnStumpTime = 0;

    REFLECT_DERIVED(BowledReplay, Replayer);
};

}  // namespace game
