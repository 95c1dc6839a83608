/*
 * Plays menu clips through one source, with an on/off flag and a volume taken from the effects
 * setting when Check_Audio_Setting runs.
 */
#include "game/presentation/audio/menu_audio_manager.h"

#include "engine/audio/audio_source.h"
#include "game/presentation/audio/stored_volume.h"

namespace game {
namespace {

constexpr float kPowerUpVolume = 0.1f;

}  // namespace

REGISTER(MenuAudioManager);

void MenuAudioManager::Check_Audio_Setting() {
    isSFXOn = EffectsVolume() != 0;
    sfxAudioSource->SetVolume(EffectsVolume());
}

void MenuAudioManager::PlayPowerUpEnableClickSound() {
    // An absolute level, not a share of the setting: with effects at 0.5 the source goes to 0.1,
    // not 0.05.
    if (isSFXOn) sfxAudioSource->SetVolume(kPowerUpVolume);
    PlayClip(powerUpEnable);
}

void MenuAudioManager::PlayClip(const Asset<AudioClip>& clip) {
    if (!isSFXOn) return;
    sfxAudioSource->Stop();
    sfxAudioSource->SetClip(clip);
    sfxAudioSource->loop = false;
    sfxAudioSource->Play();
}

}  // namespace game
