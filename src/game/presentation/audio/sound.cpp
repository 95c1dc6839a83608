#include "game/presentation/audio/sound.h"

#include "game/presentation/audio/sound_manager.h"

namespace game {

REGISTER(Sound);

void Sound::Awake() {
    CanPlayGameSound = SoundManager::StoredVolume() != 0;
    Source()->SetVolume(SoundManager::StoredVolume() * volumeThreshold);
}

void Sound::Play(bool play, bool loop) {
    Source()->loop = loop;
    play ? Source()->Play() : Source()->Stop();
}

void Sound::PlayOneShot() {
    if (CanPlayGameSound) Source()->PlayOneShot(Source()->Clip());
}

}  // namespace game
