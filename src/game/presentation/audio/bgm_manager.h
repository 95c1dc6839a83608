#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The music of the single-player screens, with a stored volume and switch of its own. It plays on
/// the source of its node, and lives across scenes.
class BGMManager : public Behaviour {
public:
    static inline Ref<BGMManager> instance;

    void SetVolume(float vol);
    void PlayGameIntroLoop();
    void PlayCheerLeadersMusic();
    void StopMusic();
    void ContinueMusic();
    bool isPlaying() const;

private:
    void Awake() override;

    Asset<AudioClip> GameIntroLoopClip, CheerLeadersClip;

    REFLECT(BGMManager, GameIntroLoopClip, CheerLeadersClip, SetVolume);
};

}  // namespace game
