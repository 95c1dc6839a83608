#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/replays/replayer.h"
#include "game/prelude.h"

namespace game {

/// The replay of a catch: slower as the ball comes down, and over just after it is held.
class CatchReplay : public Replayer {
    float Plan(const Playback& playback, Curtain::EventType eventType) override;

    REFLECT_DERIVED(CatchReplay, Replayer);
};

}  // namespace game
