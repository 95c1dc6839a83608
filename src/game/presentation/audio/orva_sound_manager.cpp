/*
 * Runs the menu tune on one source and each effect on a source of its own. Check_SoundSetting ties
 * them together: it refreshes the two flags, passes the change to MenuAudioManager, sets the
 * volumes and then starts or stops the tune. Playback goes by those cached flags, which follow a
 * volume turned to or from zero only when Check_SoundSetting runs again. The tune is loaded on
 * demand, and a clip on the source marks it as already there.
 */
#include "game/presentation/audio/orva_sound_manager.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "game/foundation/assets/addressables_extension.h"
#include "game/presentation/audio/menu_audio_manager.h"
#include "game/presentation/audio/stored_volume.h"

namespace game {
namespace {

constexpr float kMusicLevel = 0.85f;

// Goes by declaration order: ButtonClick to SuccessfulLogin are dropped while still sounding,
// whereas CardSelect and those after it may pile up. A new effect's place in the enum thus decides
// how it behaves.
bool MayOverlap(ORVA_SoundManager::Effect effect) {
    return effect >= ORVA_SoundManager::Effect::CardSelect;
}

/// Loads the menu tune into the music's source and plays it once, at the music's volume.
void LoadMenuTune(const Asset<AudioClip>& tune, const Ref<AudioSource>& source,
                  AddressablesExtension::ClipCallback loaded = {}) {
    // With the music setting at 0.5 the tune plays at 0.425.
    AddressablesExtension::LoadAudioClip(tune,
                                         {.source = source,
                                          .Loop = false,
                                          .Volume = kMusicLevel * MusicVolume(),
                                          .PlayOnLoad = true},
                                         std::move(loaded));
}

}  // namespace

REGISTER(ORVA_SoundManager);

void ORVA_SoundManager::Awake() {
    // Only the instance that stays applies the settings.
    if (BecomePersistentInstance(instance, this)) Check_SoundSetting();
}

void ORVA_SoundManager::Check_SoundSetting() {
    isSFXOn = EffectsVolume() != 0;
    isMusicOn = MusicVolume() != 0;
    if (MenuAudioManager::Instance) MenuAudioManager::Instance->Check_Audio_Setting();
    SetVolume();
    Play_BG(isMusicOn);
}

void ORVA_SoundManager::SetVolume() {
    source_BackgroundMusic->SetVolume(kMusicLevel * MusicVolume());
    // Inactive nodes are included, or their sources would keep an old volume when switched on
    // later.
    for (const Ref<AudioSource>& source :
         effects->GetAllInChildren<AudioSource>(Inactive::Include)) {
        source->SetVolume(EffectsVolume());
    }
}

void ORVA_SoundManager::Play_BG(bool canPlay) {
    if (!instance) return;
    const Ref<AudioSource> source = instance->source_BackgroundMusic;
    if (!canPlay) return source->Stop();
    // A clip still on the source blocks another load, so a paused tune isn't started afresh here;
    // that is left to Resume_BG.
    if (!instance->isMusicOn || source->IsPlaying() || source->Clip()) return;
    LoadMenuTune(instance->assetReferenceBackGroundMusic, source);
}

void ORVA_SoundManager::LoopMenuTune() {
    if (!instance || !instance->isMusicOn) return;
    const Ref<AudioSource> source = instance->source_BackgroundMusic;
    if (source->Clip()) {
        source->loop = true;
        if (!source->IsPlaying()) source->Play();
        return;
    }
    // Loaded as the live tune is, so that its release follows the stop that ends its loop.
    LoadMenuTune(instance->assetReferenceBackGroundMusic, source,
                 [source](const Asset<AudioClip>&) {
                     // The source may be gone by the time the load finishes.
                     if (source) source->loop = true;
                 });
}

void ORVA_SoundManager::Pause_BG() {
    if (instance && instance->source_BackgroundMusic->IsPlaying())
        instance->source_BackgroundMusic->Pause();
}

void ORVA_SoundManager::Resume_BG() {
    if (!instance || !instance->isMusicOn) return;
    if (!instance->source_BackgroundMusic->IsPlaying()) instance->source_BackgroundMusic->Play();
}

// The child node must bear the enumerator's exact name, so CardSwap needs a node "CardSwap";
// renaming one means renaming the other.
Ref<AudioSource> ORVA_SoundManager::SourceOf(Effect effect) const {
    return effects->Find(enums::Name(effect))->Get<AudioSource>();
}

void ORVA_SoundManager::Play(Effect effect) {
    if (!isSFXOn) return;
    const Ref<AudioSource> source = SourceOf(effect);
    if (MayOverlap(effect) || !source->IsPlaying()) source->PlayOneShot(source->Clip());
}

void ORVA_SoundManager::PlayIfPresent(Effect effect) {
    if (instance) instance->Play(effect);
}

void ORVA_SoundManager::Play_KitbagSlot_Launch(float startTimeInSecond) {
    if (!instance || !instance->isSFXOn) return;
    const Ref<AudioSource> source = instance->SourceOf(Effect::KitbagLaunch);
    // Stopped first, so a launch still sounding starts over from the given second instead of
    // overlapping.
    source->Stop();
    source->SetPosition(startTimeInSecond);
    source->Play();
}

}  // namespace game
