#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

/// Plays a few menu sounds on one source, each cutting off the last. It lives across scenes.
class MenuAudioManager : public Behaviour {
public:
    static inline Ref<MenuAudioManager> Instance;

    void Check_Audio_Setting();
    void PlayButtonClickSound() { PlayClip(clickSound); }
    void PlayPanelOpenSound() { PlayClip(swishSound); }
    /// Leaves the source quiet until the setting is read again.
    void PlayPowerUpEnableClickSound();

private:
    void Awake() override { BecomePersistentInstance(Instance, this); }
    void Start() override { Check_Audio_Setting(); }
    void PlayClip(const Asset<AudioClip>& clip);

    Ref<AudioSource> sfxAudioSource;
    Asset<AudioClip> clickSound, swishSound, powerUpEnable;
    bool isSFXOn = true;

    REFLECT(MenuAudioManager, sfxAudioSource, clickSound, swishSound, powerUpEnable,
            PlayButtonClickSound, PlayPanelOpenSound);
};

}  // namespace game
