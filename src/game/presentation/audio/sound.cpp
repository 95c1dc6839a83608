/*
 * Drives the AudioSource beside it; Play obeys its arguments alone, while PlayOneShot also needs
 * effects to have been on at Awake.
 */
#include "game/presentation/audio/sound.h"

#include "game/presentation/audio/stored_volume.h"

namespace game {

REGISTER(Sound);

void Sound::Awake() {
    CanPlayGameSound = EffectsVolume() != 0;
    // Effects at 0.5 and a share of 0.4 give 0.2.
    Source()->SetVolume(EffectsVolume() * volumeThreshold);
}

void Sound::Play(bool play, bool loop) {
    Source()->loop = loop;
    play ? Source()->Play() : Source()->Stop();
}

void Sound::PlayOneShot() {
    if (CanPlayGameSound) Source()->PlayOneShot(Source()->Clip());
}

}  // namespace game
