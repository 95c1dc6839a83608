/*
 * Routes the match's effects to their sources: those with a SoundType go through the matching
 * Sound, the others are one-shots on a shared source. Awake sets every volume and the flag that
 * Play, PlaySound and PlaySoundOnce check.
 */
#include "game/presentation/audio/sound_manager.h"

#include "game/presentation/audio/bgm_manager.h"
#include "game/presentation/audio/sound.h"
#include "game/presentation/audio/stored_volume.h"

namespace game {

REGISTER(SoundManager);

void SoundManager::Awake() {
    // A second manager removes only this component, before it can touch any source.
    if (instance) return Destroy(this);
    instance = this;

    CanPlayGameSound = EffectsVolume() != 0;
    // A share of 0.5 with effects at 0.8 gives 0.4.
    volume = volumeThreshold * EffectsVolume();
    source_AudienceNoise->SetEnabled(CanPlayGameSound);
    for (const auto& source :
         {_newAudioSource, _effectsSound, _coinEffectsSound, source_AudienceNoise}) {
        source->SetVolume(volume);
    }
    for (const Ref<AudioSource>& source : componentSources) source->SetVolume(volume);
    for (const Ref<Sound>& sound : sounds) sound->Source()->SetVolume(volume);

    // BGMManager outlives its scene, so its loop would otherwise play on under the match.
    if (BGMManager::instance && BGMManager::instance->isPlaying())
        BGMManager::instance->StopMusic();
}

void SoundManager::PlaySound(SoundType soundType, bool play, bool loop) {
    if (!CanPlayGameSound) return;
    // A type missing from the list is silently ignored.
    const auto sound = std::ranges::find(sounds, soundType, &Sound::soundType);
    if (sound != sounds.end()) (*sound)->Play(play, loop);
}

void SoundManager::PlaySoundOnce(SoundType soundType) {
    if (!CanPlayGameSound) return;
    const auto sound = std::ranges::find(sounds, soundType, &Sound::soundType);
    if (sound != sounds.end()) (*sound)->PlayOneShot();
}

void SoundManager::Play(const Ref<AudioSource>& source, const Asset<AudioClip>& clip) const {
    if (CanPlayGameSound) source->PlayOneShot(clip);
}

}  // namespace game
