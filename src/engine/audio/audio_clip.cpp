#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include "engine/core/math.h"

namespace engine {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& file, SF_INFO& info) {
    SoundFile sound(sf_open(file.c_str(), SFM_READ, &info), &sf_close);
    // The length of a stream that was cut short is given as the largest count.
    if (!sound || info.channels > 2 || info.frames == SF_COUNT_MAX) {
        throw std::runtime_error(file.filename().string() + " is no mono or stereo sound");
    }
    return sound;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string&, const std::filesystem::path& file) {
    SF_INFO info{};
    Open(file, info);
    auto clip = std::make_shared<AudioClip>();
    clip->file = file;
    clip->frames = info.frames;
    clip->channels = info.channels;
    clip->sampleRate = info.samplerate;
    return clip;
}

std::vector<int16_t> AudioClip::Decode() const {
    SF_INFO info{};
    const SoundFile sound = Open(file, info);
    // Read as floats: lossy peaks can pass full scale, and would wrap round as integers.
    std::vector<int16_t> samples;
    samples.reserve(frames * channels);
    std::array<float, 8192> block;
    while (const sf_count_t count = sf_read_float(sound.get(), block.data(), block.size())) {
        for (const float sample : std::span(block).first(count)) {
            samples.push_back(static_cast<int16_t>(math::Clamp(sample, -1.0f, 1.0f) * INT16_MAX));
        }
    }
    return samples;
}

}  // namespace engine
