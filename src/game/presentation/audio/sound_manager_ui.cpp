/*
 * Plays result-screen clips by name: PlayClip finds the child node's source, puts the clip on it,
 * sets the volume and starts it. Source gives null while there is no instance, so callers test the
 * instance or the result before use.
 */
#include "game/presentation/audio/sound_manager_ui.h"

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/presentation/audio/stored_volume.h"

namespace game {
namespace {

constexpr float kProgressSwellSeconds = 1;

bool EffectsAreOn() {
    return EffectsVolume() > 0;
}

}  // namespace

REGISTER(SoundManagerUI);

void SoundManagerUI::Awake() {
    // Takes the whole node, since the sources hang below it.
    if (instance) return Destroy(node);
    instance = this;
}

Ref<AudioSource> SoundManagerUI::Source(std::string_view name) {
    return instance ? instance->node->Find(name)->Get<AudioSource>() : nullptr;
}

void SoundManagerUI::SetLeagueCreditsPitch(float pitch) {
    if (instance) Source("League")->pitch = pitch;
}

void SoundManagerUI::PlayClip(std::string_view source, std::string_view clip, float volume) {
    const Ref<AudioSource> speaker = Source(source);
    if (!speaker) return;
    speaker->SetClip(Asset<AudioClip>::Find(fmt::format("Audio/{}", clip)));
    // With effects off the clip still runs, but at volume 0.
    speaker->SetVolume(EffectsAreOn() ? volume : 0);
    speaker->Play();
}

void SoundManagerUI::LevelUpAudio(float pitch) {
    // Set on each call, so a raised pitch doesn't carry over to the next arrow.
    if (instance) Source("Arrow")->pitch = pitch;
    PlayClip("Arrow", "Result/LevelUpArrow");
}

void SoundManagerUI::LevelUpProgressStart() {
    PlayClip("Progress", "Result/LevelUpProgress");
    // Swells from PlayClip's default 0.5 to 1 over a second. With effects off, the tween would
    // make the muted clip audible.
    if (instance && EffectsAreOn()) tween::Volume(Source("Progress"), 1, kProgressSwellSeconds);
}

void SoundManagerUI::LevelUpProgressStop() {
    const Ref<AudioSource> speaker = Source("Progress");
    if (!speaker) return;
    // Killed first, or a swell still running would raise the volume again after it is set to 0.
    tween::Kill(speaker);
    speaker->Stop();
    speaker->SetVolume(0);
}

void SoundManagerUI::TextScrambleEffectSoundStop() {
    if (instance) Source("Scramble")->Stop();
}

}  // namespace game
