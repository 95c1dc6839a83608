/*
 * Renders one tone or noise layer. The Voice constructor reads the recipe and sets up the filters;
 * Render then makes the frames. At regular intervals Steer aims level, pitch and filters at their
 * next values, and each frame is an oscillator sample or a random one, passed through Filtered and
 * scaled by the level. Phases are counted in turns from 0 to 1, and strides in turns per frame.
 */
#include "content_builder/sound/voices.h"

#include <numbers>

namespace builder {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// The natural logarithm of a thousand: a decay ends 60 dB down.
constexpr float kDecayRate = 6.9f;
/// Sweeps and envelopes move once in this many frames.
constexpr size_t kControlFrames = 8;
constexpr float kFormantSharpness = 5;
/// No two throats are alike: formants vary by this share.
constexpr float kFormantSpread = 0.15f;

/// A two-pole state-variable filter, which stays stable while it sweeps.
class Filter {
public:
    void Tune(float cyclesPerFrame, float sharpness) {
        // The tangent runs off to infinity at half a cycle per frame, so the frequency is held
        // below that.
        slope = std::tan(kTurn / 2 * std::min(cyclesPerFrame, 0.45f));
        damping = 1 / sharpness;
    }
    void Feed(float sample) {
        // Solves for the high output from the state of earlier frames, so the feedback needs no
        // extra frame of delay. Tune leaves that state alone, which lets a sweep go on smoothly.
        high = (sample - (slope + damping) * first - second) / (1 + slope * (slope + damping));
        const float middle = slope * high + first;
        low = slope * middle + second;
        first = slope * high + middle;
        second = slope * middle + low;
        // Scaled so that the peak of the band stays at 1 for every sharpness.
        band = middle * damping;
    }

    float low = 0, band = 0, high = 0;

private:
    float slope = 0, damping = 1, first = 0, second = 0;
};

struct Sweep {
    std::vector<float> hertz;
    float Filter::* output;
    float sharpness;
    Filter filter;
};

/// A saw whose jump is rounded over one frame, so that it does not alias.
float Saw(float phase, float stride) {
    // With a stride of 0.1, a phase of 0.02 gives 0.8 here, and the result is -0.96 + 0.64 = -0.32
    // in place of the full drop.
    const float after = std::max(1 - phase / stride, 0.0f);
    const float before = std::max(1 - (1 - phase) / stride, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

using Wave = float (*)(float phase, float stride);
const std::map<std::string_view, Wave> kWaves = {
    {"sine", [](float phase, float) { return std::sin(kTurn * phase); }},
    {"triangle",
     [](float phase, float) { return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1; }},
    {"saw", Saw},
    {"square",
     [](float phase, float stride) {
         // Half a turn apart, the two ramps cancel and leave a square between -0.5 and 0.5 with
         // both edges rounded.
         return (Saw(phase, stride) - Saw(glm::fract(phase + 0.5f), stride)) / 2;
     }},
};

class Voice {
public:
    Voice(Element source, Note note, Dice& dice)
        : dice(dice),
          pitch(note.pitch),
          attack(source.attribute("attack").as_float(0.001f)),
          hold(source.attribute("hold").as_float() +
               (source.attribute("sustain").as_bool() ? note.hold : 0)),
          decay(source.attribute("decay").as_float(0.02f)),
          glide(source.attribute("glide").as_float(Seconds())),
          shape(Numbers(source, "shape", {1})),
          hertz(Numbers(source, "hz", {440})),
          vibrato(Numbers(source, "vibrato", {0, 0})),
          modulator(Numbers(source, "fm", {0, 0})) {
        if (source.name() == std::string_view("Tone")) {
            wave = kWaves.at(source.attribute("wave").as_string("sine"));
        }
        const float sharpness = source.attribute("q").as_float(0.7f);
        // The filters run in this order, whatever the order of the attributes in the recipe.
        for (const auto& [name, output] : {std::pair{"highpass", &Filter::high},
                                           {"band", &Filter::band},
                                           {"lowpass", &Filter::low}}) {
            if (source.attribute(name))
                sweeps.push_back({Numbers(source, name), output, sharpness});
        }
        for (const float formant : Numbers(source, "formants")) {
            // Not multiplied by the pitch, unlike the sweeps: a throat keeps its shape when the
            // note moves. A formant of 700 Hz lands between 595 and 805.
            const float varied = formant * (1 + dice.Between(-kFormantSpread, kFormantSpread));
            formants.emplace_back().Tune(varied / track.rate, kFormantSharpness);
        }
    }

    Track Render() && {
        track.frames.resize(track.FrameAt(Seconds()));
        for (size_t at = 0; at < track.frames.size(); ++at) {
            // Aims at the end of the coming block, so that the level reaches its target just as
            // the block ends.
            if (at % kControlFrames == 0) Steer(float(at + kControlFrames) / track.rate);
            level += levelStep;
            track.frames[at] =
                glm::vec2(level * Filtered(wave ? Oscillate() : dice.Between(-1, 1)));
        }
        return std::move(track);
    }

private:
    float Seconds() const { return attack + hold + decay; }

    void Steer(float time) {
        const float fall = std::exp(-kDecayRate * std::max(time - attack - hold, 0.0f) / decay);
        const float target = std::min(time / attack, 1.0f) * fall * Along(shape, time / Seconds());
        levelStep = (target - level) / kControlFrames;
        // Vibrato is a rate and a depth: "6 0.02" swings the pitch by 2 % six times a second, and
        // faster for higher notes.
        const float wobble = 1 + vibrato.at(1) * std::sin(kTurn * vibrato[0] * pitch * time);
        stride = Along(hertz, time / glide) * pitch * wobble / track.rate;
        for (Sweep& sweep : sweeps) {
            sweep.filter.Tune(Along(sweep.hertz, time / glide) * pitch / track.rate,
                              sweep.sharpness);
        }
    }

    float Oscillate() {
        phase = glm::fract(phase + stride);
        if (modulator.at(1) == 0) return wave(phase, stride);
        // The overtones fade with the note, as those of a struck thing do.
        modulatorPhase = glm::fract(modulatorPhase + stride * modulator[0]);
        // The depth is in radians, hence the division by a turn. The bend can be negative; fract
        // then brings the phase back into 0 to 1.
        const float bend = modulator[1] * level * std::sin(kTurn * modulatorPhase) / kTurn;
        return wave(glm::fract(phase + bend), stride);
    }

    float Filtered(float sample) {
        for (Sweep& sweep : sweeps) {
            sweep.filter.Feed(sample);
            sample = sweep.filter.*sweep.output;
        }
        if (formants.empty()) return sample;
        float vowel = 0;
        // The formants all hear the same sample and are summed, while the sweeps above feed one
        // another.
        for (Filter& formant : formants) {
            formant.Feed(sample);
            vowel += formant.band;
        }
        return vowel;
    }

    Dice& dice;
    // The order matters: members are initialised as declared, and glide falls back on Seconds(),
    // which reads attack, hold and decay.
    const float pitch, attack, hold, decay, glide;
    const std::vector<float> shape, hertz, vibrato, modulator;
    /// None for noise.
    Wave wave = nullptr;
    std::vector<Sweep> sweeps;
    std::vector<Filter> formants;
    Track track;
    float phase = 0, modulatorPhase = 0, stride = 0, level = 0, levelStep = 0;
};

}  // namespace

Track RenderVoice(Element voice, Note note, Dice& dice) {
    return Voice(voice, note, dice).Render();
}

}  // namespace builder
