#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

/// The player's volume for effects, 0 to 1.
float EffectsVolume();

/// Plays the source's own clip once, over whatever it is playing, at that volume.
void PlayEffect(const Ref<AudioSource>& source);

}  // namespace game
