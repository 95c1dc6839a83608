/*
 * Changes a track in place, in steps that a caller chains: mixing, reverb, folding into a loop or
 * trimming, and loudness. Times arrive in seconds and become frames at the track's own rate; only
 * Mix has to deal with a second rate. Trim and Loudness judge both sides together.
 */
#include "content_builder/sound/track.h"

namespace builder {
namespace {

constexpr float kLoudnessSeconds = 0.25f;
/// Of the track's peak: -54 dB.
constexpr float kSilence = 0.002f;
constexpr float kFadeSeconds = 0.01f;
/// Peaks bend from the knee to the ceiling, which leaves room for the encoder's overshoot.
constexpr float kKnee = 0.45f, kCeiling = 0.75f;

/// Lengths that share no rhythm, in seconds.
constexpr std::array kEchoes = {0.0297f, 0.0371f, 0.0411f, 0.0437f,
                                0.0531f, 0.0613f, 0.0727f, 0.0839f};
constexpr std::array kDiffusers = {0.0126f, 0.0100f, 0.0077f, 0.0051f};
/// The right side's echoes are this much longer, which makes the space wide.
constexpr float kRightSideStretch = 1.023f;
constexpr float kEchoBrightness = 0.45f;

float Height(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

// Unchanged up to the knee, then bent smoothly towards the ceiling: 0.75 becomes 0.45 + 0.3 *
// tanh(1) = 0.68.
float Limited(float sample) {
    const float over = std::abs(sample) - kKnee, room = kCeiling - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + room * std::tanh(over / room), sample);
}

// The echoes run side by side and are averaged; the diffusers then follow one another and smear
// them without favouring a pitch.
std::vector<float> Echoes(const Track& track, int side, float seconds) {
    const float stretch = side == 0 ? 1 : kRightSideStretch;
    std::vector<float> echoes(track.frames.size());
    for (const float delay : kEchoes) {
        std::vector<float> line(track.FrameAt(delay * stretch));
        // Each pass round the line is weakened so that 60 dB are gone after the given seconds: a
        // delay of 0.0297 s and a length of 1 s give 0.81.
        const float feedback = std::pow(0.001f, delay / seconds);
        float dulled = 0;
        for (size_t at = 0; at < echoes.size(); ++at) {
            // This slot was written one delay ago, so it must be read before it is overwritten.
            float& held = line[at % line.size()];
            echoes[at] += held / kEchoes.size();
            dulled = glm::mix(dulled, held, kEchoBrightness);
            held = track.frames[at][side] + dulled * feedback;
        }
    }
    for (const float delay : kDiffusers) {
        std::vector<float> line(track.FrameAt(delay * stretch));
        for (size_t at = 0; at < echoes.size(); ++at) {
            float& held = line[at % line.size()];
            const float in = echoes[at] + held / 2;
            echoes[at] = std::exchange(held, in) - in / 2;
        }
    }
    return echoes;
}

}  // namespace

void Track::Mix(const Track& other, float at, glm::vec2 gain, float speed) {
    if (other.frames.empty()) return;
    const double stride = double(speed) * other.rate / rate;
    // Each new frame blends two neighbours, so the count stops while before + 1 is still inside:
    // 11 frames at stride 2 give 5, reading up to frame 9.
    const size_t first = FrameAt(at), count = size_t((other.frames.size() - 1) / stride);
    frames.resize(std::max(frames.size(), first + count));
    for (size_t index = 0; index < count; ++index) {
        const double place = index * stride;
        const size_t before = size_t(place);
        frames[first + index] +=
            gain * glm::mix(other.frames[before], other.frames[before + 1], float(place - before));
    }
}

void Track::AddReverb(float wet, float seconds) {
    // Room for the tail comes first, as Echoes returns just as many frames as the track has.
    frames.resize(frames.size() + FrameAt(seconds));
    for (const int side : {0, 1}) {
        const std::vector<float> echoes = Echoes(*this, side, seconds);
        for (size_t at = 0; at < frames.size(); ++at) frames[at][side] += wet * echoes[at];
    }
}

void Track::Loop(float seconds) {
    const size_t length = FrameAt(seconds);
    for (size_t at = length; at < frames.size(); ++at) frames[at % length] += frames[at];
    frames.resize(length);
}

void Track::Trim() {
    float peak = 0;
    for (const glm::vec2& frame : frames) peak = std::max(peak, Height(frame));
    const auto audible = [&](glm::vec2 frame) { return Height(frame) > peak * kSilence; };
    // The base is just past the last audible frame. In a silent track nothing exceeds the peak of
    // 0, so it ends up empty.
    frames.erase(std::find_if(frames.rbegin(), frames.rend(), audible).base(), frames.end());
    frames.erase(frames.begin(), std::ranges::find_if(frames, audible));
    const size_t fade = std::min(FrameAt(kFadeSeconds), frames.size());
    for (size_t back = 0; back < fade; ++back) frames.rbegin()[back] *= float(back) / fade;
}

float Track::Loudness() const {
    const size_t window = FrameAt(kLoudnessSeconds);
    double energy = 0, most = 0;
    for (size_t at = 0; at < frames.size(); ++at) {
        energy += glm::dot(frames[at], frames[at]);
        // Keeps a running sum over the last quarter of a second. A shorter sound is still divided
        // by the whole window, so a brief click counts as quiet.
        if (at >= window) energy -= glm::dot(frames[at - window], frames[at - window]);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / (2 * window));
}

void Track::SetLoudness(float decibels) {
    const float gain = std::pow(10.0f, (decibels - Loudness()) / 20);
    // An empty or silent track has a loudness of minus infinity, which makes the gain infinite.
    if (!std::isfinite(gain) || gain == 0)
        throw std::runtime_error("the sound is silent or broken");
    for (glm::vec2& frame : frames) frame = {Limited(frame.x * gain), Limited(frame.y * gain)};
}

}  // namespace builder
