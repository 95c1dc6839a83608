#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/replays/replayer.h"
#include "game/prelude.h"

namespace game {

/// The replay of a ball that may have found the edge: it slows for the bat and ends just past it.
class UltraEdgeReplay : public Replayer {
    float Plan(const Playback& playback, Curtain::EventType eventType) override;

    REFLECT_DERIVED(UltraEdgeReplay, Replayer);
};

}  // namespace game
