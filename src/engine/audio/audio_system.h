#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class AudioDevice;
class AudioSource;

enum class AudioOutput {
    Speakers,
    /// Mixes into memory, for `AudioSystem::Capture`.
    Loopback,
};

/// Keeps the time of every source and, once a device is open, has it play them.
class AudioSystem : public System {
public:
    static constexpr int kCaptureRate = 44100;

    /// 0 to 1, over all sources.
    float masterVolume = 1;

    AudioSystem();
    ~AudioSystem() override;

    /// False, with a line in the log, when there is no such device: the game then stays silent.
    bool Open(AudioOutput output);
    /// The next stretch of the loopback mix, as left and right samples; empty for other outputs.
    std::vector<Vec2> Capture(float seconds);

    void Run(Phase phase) override;

private:
    friend class AudioSource;

    /// Those that have something to play.
    std::vector<Ref<AudioSource>> sources;
    /// Null for silence. The voices share it.
    std::shared_ptr<AudioDevice> device;
};

}  // namespace engine
