#pragma once

#include <memory>

namespace engine {

class AudioClip;
class AudioDevice;

/// One clip sounding on a device, for as long as this lives.
class Voice {
public:
    struct Settings {
        float gain, pitch, pan;
        bool loop;

        bool operator==(const Settings&) const = default;
    };

    /// Null when the clip is not ready, or every channel is taken.
    static std::unique_ptr<Voice> Start(std::shared_ptr<AudioDevice> device,
                                        std::shared_ptr<AudioClip> clip, float fromSeconds,
                                        const Settings& settings);

    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Change(const Settings& wanted);
    /// Lets the device finish the clip, which it plays a little behind the game's clock.
    void RingOut();

private:
    void Apply();

    std::shared_ptr<AudioDevice> device;
    std::shared_ptr<AudioClip> clip;
    Settings settings{};
    /// 0 for none.
    unsigned channel = 0;
};

}  // namespace engine
