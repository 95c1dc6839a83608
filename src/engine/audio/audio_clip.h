#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound file. Loading reads only its header; a device decodes it when it is to be heard.
class AudioClip {
public:
    static constexpr std::string_view kExtension = ".ogg";

    static std::shared_ptr<AudioClip> Load(const std::string& path,
                                           const std::filesystem::path& file);

    /// Seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    /// 1 or 2.
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Interleaved samples. Safe on any thread; throws when the file can't be read.
    std::vector<int16_t> Decode() const;

private:
    std::filesystem::path file;
    int64_t frames = 0;
    int channels = 1;
    int sampleRate = 1;
};

}  // namespace engine
