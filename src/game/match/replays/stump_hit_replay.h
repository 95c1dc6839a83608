#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/replays/replayer.h"
#include "game/prelude.h"

namespace game {

/// The replay of stumps being broken.
class StumpHitReplay : public Replayer {
    float Plan(const Playback& playback, Curtain::EventType eventType) override;

    REFLECT_DERIVED(StumpHitReplay, Replayer);
};

}  // namespace game
