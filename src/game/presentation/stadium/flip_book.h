#pragma once

#include "engine/render/material.h"
#include "game/prelude.h"

namespace game {

/// Turns a material's texture back and forth through a set of frames. The first frame is only a
/// starting point, unless there are just two; with fewer it stands still.
struct FlipBook {
    /// Counts down by the frame's time, and turns a page each `secondsPerFrame`.
    void Advance(const std::vector<Asset<Texture>>& frames, float secondsPerFrame,
                 Material& material);

    float secondsLeft = 0;
    int index = 0;
    int direction = 1;
};

}  // namespace game
