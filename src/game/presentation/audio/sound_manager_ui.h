#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

/// The sounds of the result, reward and level-up animations. It lasts as long as its scene: put the
/// prefab "Session/ResultSounds" there. A sound cuts off the last one of its source. The operations
/// are silent while there is no instance.
class SoundManagerUI : public Behaviour {
public:
    static inline Ref<SoundManagerUI> instance;

    static void CoinAddOnHeader() { PlayClip("Coins", "Menu/CoinsAdd"); }
    static void CoinsSplashing() { PlayClip("Coins", "Menu/CoinsSplash"); }
    static void GlowTravelSoundLeagueCredits() { PlayClip("League", "Result/GlowTravel"); }
    static void GlowTravelSoundExit() { PlayClip("League", "Result/GlowExit"); }
    static void WoddenBadgeDropSound() { PlayClip("League", "Result/BadgeDrop"); }
    static void CommonBadgeFallSound() { PlayClip("League", "Result/BadgeFall"); }
    /// Of the source that the league credits and the badges share; 1 is as recorded.
    static void SetLeagueCreditsPitch(float pitch);
    static void LeagueCreditsSlotFlashSound() { PlayClip("Slots", "Result/SlotFlash"); }
    static void LevelUpAudio(float pitch = 1);
    static void LevelUpProgressStart();
    static void LevelUpProgressStop();
    static void BadgeBreakSound() { PlayClip("Break", "Result/BadgeBreak"); }
    static void TextScrambleEffectSoundPlay() { PlayClip("Scramble", "Result/TextScramble"); }
    static void TextScrambleEffectSoundStop();
    static void BottomUISlideSound() { PlayClip("Buttons", "Result/ButtonSlide"); }
    static void CubeFallSound() { PlayClip("Falls", "Result/FallFirst", 1); }
    static void CubeFinalLandSound() { PlayClip("Falls", "Result/FallFinal"); }
    static void BadgeTravelSound() { PlayClip("Falls", "Result/BadgeTravel"); }
    static void FlagSlideInSound() { PlayClip("Flags", "Result/FlagSlideIn"); }
    static void FlagSlideOutSound() { PlayClip("Flags", "Result/FlagSlideOut"); }

private:
    void Awake() override;
    /// `source` names a child node, and `clip` a resource below "Audio/".
    static void PlayClip(std::string_view source, std::string_view clip, float volume = 0.5f);
    static Ref<AudioSource> Source(std::string_view name);

    REFLECT(SoundManagerUI);
};

}  // namespace game
