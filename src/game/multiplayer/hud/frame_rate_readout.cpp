/*
 * Averages the frame rate over a second or slightly more: 61 frames in 1.02 seconds read "60 FPS".
 */
#include "game/multiplayer/hud/frame_rate_readout.h"

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace game {

REGISTER(FrameRateReadout);

void FrameRateReadout::Update() {
    ++frames;
    seconds += Time::RealDelta();
    if (seconds < 1) return;
    label->SetText(fmt::format("{:.0f} FPS", frames / seconds));
    frames = 0;
    seconds = 0;
}

}  // namespace game
