#pragma once

#include "content_builder/formats/recipe.h"
#include "content_builder/sound/track.h"

namespace builder {

/// How a patch is being played.
struct Note {
    /// Multiplies every frequency. Patches are written for the A of 440 Hz.
    float pitch = 1;
    /// Seconds that the note is held, for layers that sustain.
    float hold = 0;
};

/// One <Tone> or <Noise> of a recipe, starting at time zero.
Track RenderVoice(Element voice, Note note, Dice& dice);

}  // namespace builder
