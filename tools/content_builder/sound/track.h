#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace builder {

/// Sound being worked on: left and right, with full scale at 1.
struct Track {
    int rate = 44100;
    std::vector<glm::vec2> frames;

    /// From the bytes of a WAV or Ogg file.
    static Track Decode(std::string_view file);
    /// Ogg Vorbis; the same track always gives the same bytes.
    std::string ToOgg(bool stereo) const;

    float Seconds() const { return float(frames.size()) / rate; }
    size_t FrameAt(float seconds) const { return size_t(seconds * rate); }

    /// Adds another track, of any rate, from a time on, and grows to hold it. `speed` above 1 makes
    /// it higher and shorter; `gain` is for the left and the right.
    void Mix(const Track& other, float at, glm::vec2 gain, float speed = 1);
    /// Adds the echoes of a space that takes `seconds` to fall silent.
    void AddReverb(float wet, float seconds);
    /// Folds all that lies past `seconds` back on to the start, so that it repeats without a seam.
    void Loop(float seconds);
    /// Cuts the silence off both ends, and fades the last moment so that it ends without a click.
    void Trim();
    /// Of the loudest quarter of a second, in decibels of full scale.
    float Loudness() const;
    /// Scales to a loudness, rounding off the peaks that would then clip.
    void SetLoudness(float decibels);
};

}  // namespace builder
