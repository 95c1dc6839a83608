#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/audio/sound_type.h"

namespace game {

class Sound;

/// The effects of the match scene. The effects setting is read once, when the scene wakes.
class SoundManager : public Behaviour {
public:
    using SoundType = game::SoundType;

    static inline Ref<SoundManager> instance;

    bool CanPlayGameSound = true;
    /// What every source plays at: the manager's share of the player's setting.
    float volume = 1;
    Ref<AudioSource> source_AudienceNoise;

    /// Starts or stops the first sound of that type.
    void PlaySound(SoundType soundType, bool play, bool loop);
    /// Once over whatever that sound is playing, which goes on.
    void PlaySoundOnce(SoundType soundType);
    void PlaySixSound() { Play(_newAudioSource, _sixHit); }
    void PlayFourSound() { Play(_newAudioSource, _fourHit); }
    void PlayWicketSound() { Play(_newAudioSource, _wicket); }
    void PlayBowlerSelectorSound() { Play(_newAudioSource, _bowlerSelection); }
    void PlayBowlerSelectorEndSound() { Play(_newAudioSource, _bowlingSelectionEnd); }
    void PlayWinningSound() { Play(_newAudioSource, _winning); }
    void PlayBatInputSound() { Play(_newAudioSource, _batHitting); }
    void PlayCoinsAdd() { Play(_effectsSound, _coinsAdd); }
    void PlayCoinsAdd_UT() { Play(_coinEffectsSound, _coinsAdd_UT); }
    void PlayParticleSound() { Play(_effectsSound, _particleSound); }
    void PlayButtonSound() { Play(_effectsSound, _buttonSound); }
    void PlayEmojiOpponentSound(int emoji) { PlayEmoji(_emojiOpponentClips, emoji); }
    void PlayEmojiPlayerSound(int emoji) { PlayEmoji(_emojiPlayerClips, emoji); }
    void btnEmojiSound() { _effectsSound->PlayOneShot(_emojiClickSound); }

    Ref<AudioSource> GetaudienceSound() const { return source_AudienceNoise; }
    float GetSoundVolume() const { return volume; }

private:
    /// An emoji without a clip is silent.
    void PlayEmoji(const std::vector<Asset<AudioClip>>& clips, int emoji) {
        if (emoji >= 0 && emoji < std::ssize(clips)) Play(_effectsSound, clips[emoji]);
    }
    void Awake() override;
    void Play(const Ref<AudioSource>& source, const Asset<AudioClip>& clip) const;

    std::vector<Ref<Sound>> sounds;
    Asset<AudioClip> _coinsAdd, _coinsAdd_UT, _particleSound, _buttonSound, _sixHit, _fourHit,
        _wicket, _bowlerSelection, _bowlingSelectionEnd, _winning, _batHitting, _emojiClickSound;
    std::vector<Asset<AudioClip>> _emojiOpponentClips, _emojiPlayerClips;
    Ref<AudioSource> _newAudioSource, _effectsSound, _coinEffectsSound;
    /// Played by others; only their volume is set here.
    std::vector<Ref<AudioSource>> componentSources;
    float volumeThreshold = 1;

    REFLECT(SoundManager, sounds, _coinsAdd, _coinsAdd_UT, _particleSound, _buttonSound, _sixHit,
            _fourHit, _wicket, _bowlerSelection, _bowlingSelectionEnd, _winning, _batHitting,
            _emojiClickSound, _emojiOpponentClips, _emojiPlayerClips, _newAudioSource,
            _effectsSound, _coinEffectsSound, source_AudienceNoise, componentSources,
            volumeThreshold, PlayButtonSound, btnEmojiSound, PlayWinningSound);
};

}  // namespace game
