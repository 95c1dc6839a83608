#include "game/presentation/audio/menu_audio_manager.h"

#include "engine/audio/audio_source.h"
#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr float kPowerUpVolume = 0.1f;

}  // namespace

REGISTER(MenuAudioManager);

void MenuAudioManager::Check_Audio_Setting() {
    const int percent = platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::key_SFX), 100);
    isSFXOn = percent != 0;
    sfxAudioSource->SetVolume(static_cast<float>(percent) / 100);
}

void MenuAudioManager::PlayPowerUpEnableClickSound() {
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
