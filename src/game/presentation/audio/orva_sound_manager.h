#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

/// The menus' music and sounds. It lives across scenes. The static operations are silent while
/// there is no instance, so callers need not check.
class ORVA_SoundManager : public Behaviour {
public:
    /// Each has a source on a node of its name below `effects`.
    enum class Effect {
        ButtonClick,
        PopupOpen,
        PopupClose,
        Foul,
        ButtonClickPlay,
        SuccessfulLogin,
        CardSelect,
        CardSwap,
        CardRemove,
        CardPopupOpen,
        CardUpgrade,
        KitbagLaunch,
        KitbagLand,
        LevelUpXP,
        WheelTick,
        Reward,
        PageTurn,
        Toggle,
        Purchase,
        RewardReveal,
        CardReveal,
        Trophy,
    };

    static inline Ref<ORVA_SoundManager> instance;

    bool isMusicOn = true, isSFXOn = true;

    /// Reads the two stored volumes again, and starts or stops the music.
    void Check_SoundSetting();
    void SetVolume();
    /// For scene files: `onClick="ORVA_SoundManager.Play(ButtonClick)"`.
    void Play(Effect effect);

    /// The tune plays once for each load, and can't start again until its length has passed.
    static void Play_BG(bool canPlay);
    /// The classic screens' music goes round: the tune playing on from the sign-in loops, and one
    /// that has ended is loaded again to loop. Stopped, it is released as `Play_BG` leaves it.
    static void LoopMenuTune();
    static void Pause_BG();
    static void Resume_BG();

    // Dropped while the same sound is still playing.
    static void Play_ButtonClick() { PlayIfPresent(Effect::ButtonClick); }
    static void Play_PopupOpen() { PlayIfPresent(Effect::PopupOpen); }
    static void Play_PopupClose() { PlayIfPresent(Effect::PopupClose); }
    /// The sound of a refusal or an error.
    static void Play_Foul() { PlayIfPresent(Effect::Foul); }
    static void Play_ButtonClick_play() { PlayIfPresent(Effect::ButtonClickPlay); }
    static void Play_SuccessfullLogin() { PlayIfPresent(Effect::SuccessfulLogin); }

    // These may overlap.
    static void Play_CardSelected() { PlayIfPresent(Effect::CardSelect); }
    static void Play_CardRemove() { PlayIfPresent(Effect::CardRemove); }
    static void Play_CardSwap() { PlayIfPresent(Effect::CardSwap); }
    static void Play_CardPopupOpen() { PlayIfPresent(Effect::CardPopupOpen); }
    static void Play_CardUpgrade() { PlayIfPresent(Effect::CardUpgrade); }
    static void Play_LevelUpXPSelected() { PlayIfPresent(Effect::LevelUpXP); }
    static void Play_KitbagSlot_Land() { PlayIfPresent(Effect::KitbagLand); }
    static void Play_WheelTick() { PlayIfPresent(Effect::WheelTick); }
    /// A prize is won: the wheel's, a mission's or a day's.
    static void Play_Reward() { PlayIfPresent(Effect::Reward); }
    static void Play_KitbagSlot_Launch(float startTimeInSecond);
    /// Another tab, list or page of the same screen.
    static void Play_PageTurn() { PlayIfPresent(Effect::PageTurn); }
    /// A switch or a choice among a setting's values.
    static void Play_Toggle() { PlayIfPresent(Effect::Toggle); }
    /// Something is bought, and paid for.
    static void Play_Purchase() { PlayIfPresent(Effect::Purchase); }
    /// The overlay shows what was won: an amount, or a card.
    static void Play_RewardReveal() { PlayIfPresent(Effect::RewardReveal); }
    static void Play_CardReveal() { PlayIfPresent(Effect::CardReveal); }
    /// The user's side has won a cup.
    static void Play_Trophy() { PlayIfPresent(Effect::Trophy); }

private:
    void Awake() override;
    static void PlayIfPresent(Effect effect);
    Ref<AudioSource> SourceOf(Effect effect) const;

    Ref<AudioSource> source_BackgroundMusic;
    Asset<AudioClip> assetReferenceBackGroundMusic;
    Ref<Node> effects;

    REFLECT(ORVA_SoundManager, source_BackgroundMusic, assetReferenceBackGroundMusic, effects,
            Play);
};

}  // namespace game
