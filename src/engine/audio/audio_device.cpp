#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/errors.h"

namespace engine {
namespace {

/// A clip up to this long is decoded within the frame, so that no attack is cut off.
constexpr float kShortClipSeconds = 4;

// Head-related filtering would colour sounds that are only ever panned.
constexpr ALCint kSpeakerSettings[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint kLoopbackSettings[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        AudioSystem::kCaptureRate,
                                        0};

std::optional<ALuint> Upload(const AudioClip& clip, const std::vector<int16_t>& samples) {
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (id == 0) return std::nullopt;
    alBufferData(id, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip.SampleRate());
    return id;
}

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice() : handles(std::make_unique<Handles>()) {}

std::shared_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    auto opened = std::make_shared<AudioDevice>();
    auto& [device, context] = *opened->handles;
    const bool isLoopback = opened->isLoopback = output == AudioOutput::Loopback;
    device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    context = alcCreateContext(device, isLoopback ? kLoopbackSettings : kSpeakerSettings);
    return context && alcMakeContextCurrent(context) ? opened : nullptr;
}

AudioDevice::~AudioDevice() {
    const auto [device, context] = *handles;
    if (context) {
        for (const Tail& tail : tails) alDeleteSources(1, &tail.channel);
        for (const Buffer& buffer : buffers) {
            if (buffer.id) alDeleteBuffers(1, &*buffer.id);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

std::optional<unsigned> AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    auto buffer = std::ranges::find(buffers, clip, [](const Buffer& b) { return b.clip.lock(); });
    if (buffer == buffers.end()) {
        const bool atOnce = isLoopback || clip->Length() <= kShortClipSeconds;
        const std::launch policy = atOnce ? std::launch::deferred : std::launch::async;
        buffer = buffers.insert(buffer, {clip, std::async(policy, &AudioClip::Decode, *clip)});
    }
    auto& decoding = buffer->decoding;
    if (decoding.valid() &&
        decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        errors::Guard("sound", [&] { buffer->id = Upload(*clip, decoding.get()); });
    }
    return buffer->id;
}

void AudioDevice::RingOut(unsigned channel, std::shared_ptr<AudioClip> clip) {
    tails.push_back({channel, std::move(clip)});
}

void AudioDevice::Tidy() {
    std::erase_if(tails, [](const Tail& tail) {
        ALint state = AL_STOPPED;
        alGetSourcei(tail.channel, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alDeleteSources(1, &tail.channel);
        return state != AL_PLAYING;
    });
    buffers.remove_if([](const Buffer& buffer) {
        if (buffer.clip.expired() && buffer.id) alDeleteBuffers(1, &*buffer.id);
        return buffer.clip.expired();
    });
}

std::vector<Vec2> AudioDevice::Capture(int frames) {
    std::vector<Vec2> mix(isLoopback ? frames : 0);
    if (!mix.empty()) alcRenderSamplesSOFT(handles->device, mix.data(), frames);
    return mix;
}

}  // namespace engine
