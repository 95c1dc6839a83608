/*
 * Plays a clip through one OpenAL source. `Start` gets the clip's buffer from the device, claims a
 * source and sets it up before it sounds; `Change` adjusts it later through `Apply`. The source
 * has one owner at a time: the voice, whose destructor deletes it, or the device after `RingOut`.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

/// From straight ahead to each of a pair of speakers, in radians.
constexpr float kSpeakerAngle = math::kPi / 6;

}  // namespace

std::unique_ptr<Voice> Voice::Start(std::shared_ptr<AudioDevice> device,
                                    std::shared_ptr<AudioClip> clip, float fromSeconds,
                                    const Settings& settings) {
    const std::optional<unsigned> buffer = device->BufferOf(clip);
    if (!buffer) return nullptr;
    auto voice = std::make_unique<Voice>();
    // On failure the channel keeps its initial 0, which the destructor skips.
    alGenSources(1, &voice->channel);
    if (voice->channel == 0) return nullptr;
    voice->device = std::move(device);
    voice->clip = std::move(clip);
    voice->settings = settings;
    voice->Apply();
    alSourcei(voice->channel, AL_BUFFER, static_cast<ALint>(*buffer));
    alSourcef(voice->channel, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(voice->channel);
    return voice;
}

Voice::~Voice() {
    if (channel != 0) alDeleteSources(1, &channel);
}

void Voice::Change(const Settings& wanted) {
    if (std::exchange(settings, wanted) != wanted) Apply();
}

void Voice::RingOut() {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    // Zeroing the channel hands the source over, so that the destructor does not cut it off.
    device->RingOut(std::exchange(channel, 0), clip);
}

void Voice::Apply() {
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    alSourcei(channel, AL_LOOPING, settings.loop);
    // A mono clip is panned by its place between the speakers, a stereo one by turning its pair.
    const float angle = settings.pan * kSpeakerAngle;
    alSource3f(channel, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    // At pan 1 both angles are -30 degrees, the right speaker; at 0.5 the left one moves to 0 and
    // the right one stays at -30.
    const float pair[] = {std::min(kSpeakerAngle, kSpeakerAngle - 2 * angle),
                          std::max(-kSpeakerAngle, -kSpeakerAngle - 2 * angle)};
    alSourcefv(channel, AL_STEREO_ANGLES, pair);
}

}  // namespace engine
