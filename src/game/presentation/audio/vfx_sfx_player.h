#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Sounds an effect a moment after it appears, at a pitch that differs each time.
class VFX_SFX_Player : public Behaviour {
private:
    void OnEnable() override { Invoke("PlaySFX", fireTime); }
    void OnDisable() override { CancelInvoke("PlaySFX"); }
    void PlaySFX();

    float fireTime = 0, miniPitch = 1, maxPitch = 1;
    Ref<AudioSource> source;

    REFLECT(VFX_SFX_Player, fireTime, miniPitch, maxPitch, source, PlaySFX);
};

}  // namespace game
