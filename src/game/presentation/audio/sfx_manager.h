#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The sounds of the single-player screens, with a stored volume and switch of their own. It plays
/// on the source of its node, and lives across scenes.
class SFXManager : public Behaviour {
public:
    static inline Ref<SFXManager> instance;

    /// The button click of the single-player screens, whose scenes each bring the player that
    /// stays for the run; nothing in a scene without one.
    static void Click() {
        if (instance) instance->PlayButton();
    }

    void SetVolume(float vol);
    void PlayButton() { PlayClip(buttonClip); }
    void PlayPopupSound() { PlayClip(popup); }
    void PlayCoinsSound() { PlayOver(coinsClip); }
    void PlayHammerSound() { PlayOver(hammerClip); }
    void StopSound();
    void ContinueSound();

private:
    void Awake() override;
    void PlayClip(const Asset<AudioClip>& clip);
    void PlayOver(const Asset<AudioClip>& clip);

    Asset<AudioClip> popup, buttonClip, coinsClip, hammerClip;

    REFLECT(SFXManager, popup, buttonClip, coinsClip, hammerClip, SetVolume, PlayButton);
};

}  // namespace game
