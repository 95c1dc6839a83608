#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/audio/sound_type.h"

namespace game {

/// One sound of the match that has an audio source to itself, on the same node.
class Sound : public Behaviour {
public:
    SoundType soundType = SoundType::AudienceNoise;

    void Play(bool play, bool loop);
    void PlayOneShot();
    Ref<AudioSource> Source() const { return node->Get<AudioSource>(); }

private:
    void Awake() override;

    /// Its share of the effects volume.
    float volumeThreshold = 1;
    bool CanPlayGameSound = true;

    REFLECT(Sound, soundType, volumeThreshold, PlayOneShot);
};

}  // namespace game
