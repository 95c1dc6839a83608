#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

namespace engine {

class AudioDevice;
class Voice;

/// Plays one clip, and any number of one-shots over it, in real time whatever the time scale.
/// It sounds only while it is running, and a missing clip is silence.
class AudioSource : public Component {
public:
    bool loop = false;
    bool playOnEnable = false;
    bool mute = false;
    /// Also the speed; 0 or more.
    float pitch = 1;
    /// -1 (left) to 1 (right).
    float pan = 0;

    AudioSource();
    ~AudioSource() override;

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the present one; one-shots play on.
    void SetClip(Asset<AudioClip> value);
    /// 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = math::Clamp01(value); }

    /// Resumes after a pause; otherwise starts the clip, from 0 or a position set while stopped.
    void Play();
    void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();
    /// One-shots count; a paused source does not.
    bool IsPlaying() const { return !paused && !sounds.empty(); }

    /// Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

private:
    friend class AudioSystem;

    struct Sound {
        std::shared_ptr<AudioClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;
        double position = 0;
        /// Null while it is not heard.
        std::unique_ptr<Voice> voice;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void Advance(float realSeconds);
    void UpdateVoices(const std::shared_ptr<AudioDevice>& device, float masterVolume);
    void Begin(const Asset<AudioClip>& asset, Sound sound);
    void Silence();
    void StopClip();

    Asset<AudioClip> clip;
    float volume = 1;
    std::vector<Sound> sounds;
    float startPosition = 0;
    bool paused = false, suspended = false;

    REFLECT(AudioSource, clip, volume, loop, playOnEnable, mute, pitch, pan, Play, Stop, Pause,
            Resume, SetVolume);
};

}  // namespace engine
