/*
 * Plays the single-player effects on the node's one AudioSource, in two ways. PlayClip replaces
 * the source's clip and so cuts off the previous one, while PlayOver layers a sound on top. Both
 * check the stored switch at each call, so no refresh is needed after it changes.
 */
#include "game/presentation/audio/sfx_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/objects.h"
#include "game/foundation/config/game_data.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr auto kVolumeKey = "PREFS_SFX_VOL";

bool SoundIsOn() {
    return platform::Prefs::GetInt(GameData::PREFS_SOUND_STATE, 1) == 1;
}

}  // namespace

REGISTER(SFXManager);

void SFXManager::Awake() {
    // Every classic scene brings one; the first stays, so there is one source and one volume.
    if (!BecomePersistentInstance(instance, this)) return;
    // SetVolume also writes what it is given, so the level read here is stored again at once.
    SetVolume(GameData::StoredInRange(kVolumeKey, 1.0f, 0.0f, 1.0f));
}

void SFXManager::SetVolume(float vol) {
    node->Get<AudioSource>()->SetVolume(vol);
    platform::Prefs::SetFloat(kVolumeKey, vol);
}

void SFXManager::PlayClip(const Asset<AudioClip>& clip) {
    if (!SoundIsOn()) return;
    const Ref<AudioSource> source = node->Get<AudioSource>();
    source->SetClip(clip);
    source->loop = false;
    source->Play();
}

void SFXManager::PlayOver(const Asset<AudioClip>& clip) {
    if (SoundIsOn()) node->Get<AudioSource>()->PlayOneShot(clip);
}

void SFXManager::StopSound() {
    node->Get<AudioSource>()->Stop();
}

// Starts the clip that PlayClip set last; sounds from PlayOver never become the source's clip, so
// they don't return.
void SFXManager::ContinueSound() {
    node->Get<AudioSource>()->Play();
}

}  // namespace game
