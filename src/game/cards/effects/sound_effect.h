#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

/// Plays the source's own clip once, over whatever it is playing, at the effects volume.
void PlayEffect(const Ref<AudioSource>& source);

}  // namespace game
