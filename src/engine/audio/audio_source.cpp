#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/voice.h"

namespace engine {

REGISTER(AudioSource);

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    suspended = isPaused;
    if (suspended) Silence();
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    if (value == clip) return;
    StopClip();
    clip = std::move(value);
}

void AudioSource::Play() {
    const bool hasClip = !std::ranges::all_of(sounds, &Sound::isOneShot);
    if (std::exchange(paused, false) && hasClip) return;
    const float from = startPosition;
    StopClip();
    Begin(clip, {.position = from});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale) {
    Begin(shot, {.isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Begin(const Asset<AudioClip>& asset, Sound sound) {
    // Not `IsRunning`: a neighbour may ask in its `Awake`, before this one has woken.
    if (!Enabled() || !node->ActiveInHierarchy()) return;
    sound.clip = asset.Shared();
    if (!sound.clip) return;
    sounds.push_back(std::move(sound));
    auto& sources = World::Get<AudioSystem>().sources;
    if (!std::ranges::count(sources, Ref(this))) sources.emplace_back(this);
}

void AudioSource::StopClip() {
    std::erase_if(sounds, [](const Sound& sound) { return !sound.isOneShot; });
    startPosition = 0;
    paused = paused && !sounds.empty();
}

void AudioSource::Stop() {
    sounds.clear();
    StopClip();
}

void AudioSource::Pause() {
    paused = !sounds.empty();
    Silence();
}

void AudioSource::Resume() {
    paused = false;
}

void AudioSource::Silence() {
    for (Sound& sound : sounds) sound.voice.reset();
}

float AudioSource::Position() const {
    const auto sound = std::ranges::find(sounds, false, &Sound::isOneShot);
    return sound == sounds.end() ? startPosition : static_cast<float>(sound->position);
}

void AudioSource::SetPosition(float seconds) {
    seconds = std::max(seconds, 0.0f);
    const auto sound = std::ranges::find(sounds, false, &Sound::isOneShot);
    if (sound == sounds.end()) {
        startPosition = seconds;
    } else {
        sound->position = seconds;
        sound->voice.reset();
    }
}

void AudioSource::UpdateVoices(const std::shared_ptr<AudioDevice>& device, float masterVolume) {
    for (Sound& sound : sounds) {
        const Voice::Settings settings{
            .gain = mute ? 0 : std::max(0.0f, volume * sound.volumeScale * masterVolume),
            .pitch = std::max(pitch, 0.0f),
            .pan = math::Clamp(pan, -1.0f, 1.0f),
            .loop = loop && !sound.isOneShot};
        if (sound.voice) {
            sound.voice->Change(settings);
        } else if (sound.position < sound.clip->Length()) {
            sound.voice =
                Voice::Start(device, sound.clip, static_cast<float>(sound.position), settings);
        }
    }
}

void AudioSource::Advance(float realSeconds) {
    for (Sound& sound : sounds) {
        const double length = sound.clip->Length();
        sound.position += realSeconds * std::max(pitch, 0.0f);
        if (loop && !sound.isOneShot && length > 0) {
            sound.position = std::fmod(sound.position, length);
        } else if (sound.position >= length) {
            if (sound.voice) sound.voice->RingOut();
            sound.clip.reset();
        }
    }
    std::erase_if(sounds, [](const Sound& sound) { return !sound.clip; });
}

}  // namespace engine
