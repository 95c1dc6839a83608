#pragma once

#include <future>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace engine {

/// An open sound device and the clips that were decoded for it. There is one at a time.
class AudioDevice {
public:
    /// Null when there is no such device.
    static std::shared_ptr<AudioDevice> Open(AudioOutput output);

    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// None while a long clip is being decoded in the background, and for a damaged one.
    std::optional<unsigned> BufferOf(const std::shared_ptr<AudioClip>& clip);
    /// Takes over a channel that is about to end, and frees it when it has.
    void RingOut(unsigned channel, std::shared_ptr<AudioClip> clip);
    /// Frees the channels that have rung out, and the buffers of clips that are gone.
    void Tidy();
    std::vector<Vec2> Capture(int frames);

private:
    struct Handles;
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        std::future<std::vector<int16_t>> decoding;
        std::optional<unsigned> id;
    };
    struct Tail {
        unsigned channel;
        std::shared_ptr<AudioClip> clip;
    };

    std::unique_ptr<Handles> handles;
    bool isLoopback = false;
    std::list<Buffer> buffers;
    std::vector<Tail> tails;
};

}  // namespace engine
