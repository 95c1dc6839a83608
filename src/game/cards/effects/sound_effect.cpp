/*
 * Asks for the effects volume on every call instead of keeping it.
 */
#include "game/cards/effects/sound_effect.h"

#include "game/presentation/audio/stored_volume.h"

namespace game {

void PlayEffect(const Ref<AudioSource>& source) {
    source->PlayOneShot(source->Clip(), EffectsVolume());
}

}  // namespace game
