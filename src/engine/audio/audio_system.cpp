#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

bool AudioSystem::Open(AudioOutput output) {
    if (!device) device = AudioDevice::Open(output);
    if (!device) log::Warning("There is no sound device; the game stays silent");
    return device != nullptr;
}

std::vector<Vec2> AudioSystem::Capture(float seconds) {
    return device ? device->Capture(math::RoundToInt(seconds * kCaptureRate)) : std::vector<Vec2>();
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Audio) return;
    for (const Ref<AudioSource>& source : sources) {
        if (!source || source->paused || source->suspended) continue;
        if (device) source->UpdateVoices(device, masterVolume);
        source->Advance(Time::RealDelta());
    }
    std::erase_if(sources, [](const auto& source) { return !source || source->sounds.empty(); });
    if (device) device->Tidy();
}

}  // namespace engine
