/*
 * Plays music on the AudioSource of its own node, to which Awake first applies the stored volume.
 * The two methods that start a clip read the music switch from the preferences at each call, so
 * flipping it affects the next start and does not stop a tune already playing.
 */
#include "game/presentation/audio/bgm_manager.h"

#include "engine/audio/audio_source.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/audio/stored_volume.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

// A switch that was never stored counts as on.
bool MusicIsOn() {
    return platform::Prefs::GetInt(GameData::PREFS_MUSIC_STATE, 1) == 1;
}

}  // namespace

REGISTER(BGMManager);

void BGMManager::Awake() {
    if (!instance) instance = this;
    KeepAcrossScenes(this);
    SetVolume(GameData::StoredInRange(kClassicMusicKey, 1.0f, 0.0f, 1.0f));
}

// Also stores the level, under the key that MusicVolume multiplies in for classic launches.
void BGMManager::SetVolume(float vol) {
    node->Get<AudioSource>()->SetVolume(vol);
    platform::Prefs::SetFloat(kClassicMusicKey, vol);
}

void BGMManager::PlayGameIntroLoop() {
    if (!MusicIsOn()) return;
    const Ref<AudioSource> source = node->Get<AudioSource>();
    source->SetClip(GameIntroLoopClip);
    source->loop = true;
    source->Play();
}

// A one-shot sounds over the loop and leaves the source's clip in place for ContinueMusic.
void BGMManager::PlayCheerLeadersMusic() {
    if (MusicIsOn()) node->Get<AudioSource>()->PlayOneShot(CheerLeadersClip);
}

void BGMManager::StopMusic() {
    node->Get<AudioSource>()->Stop();
}

void BGMManager::ContinueMusic() {
    node->Get<AudioSource>()->Play();
}

bool BGMManager::isPlaying() const {
    return node->Get<AudioSource>()->IsPlaying();
}

}  // namespace game
