#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/replays/replayer.h"
#include "game/prelude.h"

namespace game {

/// The replay of a ball that struck the pad.
class LBWReplay : public Replayer {
    float Plan(const Playback& playback, Curtain::EventType eventType) override;

    REFLECT_DERIVED(LBWReplay, Replayer);
};

}  // namespace game
