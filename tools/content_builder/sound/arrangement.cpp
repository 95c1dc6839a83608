/*
 * Turns a sound recipe into a finished track. RenderSound has an Arranger render the layers, then
 * finishes the result as a whole. Layers places and pans each child, Layer picks the renderer for
 * its tag, and those that play patches go back into Layers with a new Note, so patches can nest.
 * Pitch multiplies on the way down, and each level returns a track that starts at its own time
 * zero. All layers share one Dice, so the order of rendering decides which draws each one gets.
 */
#include "content_builder/sound/arrangement.h"

#include <sstream>

#include "content_builder/sound/speech.h"
#include "content_builder/sound/voices.h"

namespace builder {
namespace {

constexpr float kDefaultLoudness = -20;

/// "F#4" as a multiple of the A of 440 Hz; "x" is the patch as it is written.
float PitchOf(std::string_view name) {
    if (name == "x") return 1;
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    // The index is the semitone above C, with dots for the black keys: C is 0, F 5, A 9. The digit
    // test also rejects a lone letter, so name[1] exists below.
    const size_t letter = kOctave.find(name.front());
    if (letter == kOctave.npos || !std::isdigit(name.back())) {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    }
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    // Counted from A4: F#4 is 5 - 9 + 1 + 0 = -3, and 2 to the power of -3/12 gives 0.84.
    const int semitones =
        int(letter) - int(kOctave.find('A')) + accidental + 12 * (name.back() - '4');
    return std::exp2(semitones / 12.0f);
}

// Pan runs from -1 to 1. The squares of the two gains sum to 2, so a sound keeps its power as it
// moves across.
glm::vec2 Panned(float pan) {
    return glm::sqrt(glm::vec2(1 - pan, 1 + pan));
}

class Arranger {
public:
    Arranger(Element sound, Element patches)
        : patches(patches),
          beatSeconds(60 / sound.attribute("tempo").as_float(60)),
          dice(sound.attribute("name").value()) {}

    Track Layers(Element parent, Note note) {
        Track track;
        for (const Element layer : parent.children()) {
            const glm::vec2 gain =
                layer.attribute("gain").as_float(1) * Panned(layer.attribute("pan").as_float());
            // Rendered once, before the loop, so repeated starts are exact copies and take no
            // further draws from the dice.
            const Track once = Layer(layer, note);
            const bool inBeats = layer.attribute("beat");
            for (const float start : Numbers(layer, inBeats ? "beat" : "at", {0})) {
                track.Mix(once, inBeats ? start * beatSeconds : start, gain);
            }
        }
        return track;
    }

private:
    Track Layer(Element layer, Note note) {
        const std::string_view kind = layer.name();
        if (kind == "Tone" || kind == "Noise") return RenderVoice(layer, note, dice);
        if (kind == "Play") return Series(layer, note);
        if (kind == "Scatter") return Scatter(layer, note);
        if (kind == "Notes") return Tune(layer, note);
        if (kind == "Say") return Say(layer, note);
        throw std::runtime_error(fmt::format("<{}> is not a layer", kind));
    }

    /// The layers of the patch that the element names, or else its own.
    Element PatchOf(Element layer) const {
        const pugi::xml_attribute name = layer.attribute("patch");
        if (!name) return layer;
        const Element patch = patches.find_child_by_attribute("Patch", "name", name.value());
        if (!patch) throw std::runtime_error(fmt::format("no patch \"{}\"", name.value()));
        return patch;
    }

    Track Series(Element layer, Note note) {
        const int count = layer.attribute("count").as_int(1);
        const std::vector pitches = Numbers(layer, "pitch", {1}),
                          shape = Numbers(layer, "shape", {1});
        Track track;
        for (int index = 0; index < count; ++index) {
            // Runs from 0 to 1 over the plays, in steps of 0.25 for a count of 5; the max keeps a
            // single play from dividing by zero.
            const float share = float(index) / std::max(count - 1, 1);
            track.Mix(Layers(PatchOf(layer), {note.pitch * Along(pitches, share), note.hold}),
                      index * layer.attribute("every").as_float(), glm::vec2(Along(shape, share)));
        }
        return track;
    }

    Track Scatter(Element layer, Note note) {
        const std::vector pitches = Numbers(layer, "pitch", {1}),
                          shape = Numbers(layer, "shape", {1});
        Track track;
        for (int left = layer.attribute("count").as_int(); left > 0; --left) {
            // Drawn one by one into constants, since C++ leaves open the order in which call
            // arguments are evaluated. The time also sets the place along the shape, so loudness
            // follows time although the plays come in random order.
            const float when = dice.Next();
            const float pitch = note.pitch * Along(pitches, dice.Next());
            const float gain = Along(shape, when) * dice.Between(0.3f, 1);
            const glm::vec2 sides = Panned(dice.Between(-0.9f, 0.9f));
            track.Mix(Layers(PatchOf(layer), {pitch, note.hold}),
                      when * layer.attribute("over").as_float(), gain * sides);
        }
        return track;
    }

    Track Tune(Element layer, Note note) {
        std::vector<std::string> steps;
        std::istringstream words(layer.child_value());
        for (std::string word; words >> word;) {
            if (word != "|") steps.push_back(word);
        }
        const float stepSeconds = layer.attribute("step").as_float(1) * beatSeconds;
        const float transposed = note.pitch * layer.attribute("pitch").as_float(1);
        Track phrase;
        for (size_t at = 0; at < steps.size(); ++at) {
            // Rests are silent, and a dash was already counted by the note before it. In "C4 - .
            // E4+G4" the first note lasts two steps and the chord starts three steps in.
            if (steps[at] == "." || steps[at] == "-") continue;
            size_t held = 1;
            while (at + held < steps.size() && steps[at + held] == "-") ++held;
            std::istringstream chord(steps[at]);
            for (std::string name; std::getline(chord, name, '+');) {
                phrase.Mix(Layers(PatchOf(layer), {transposed * PitchOf(name), held * stepSeconds}),
                           at * stepSeconds, glm::vec2(1));
            }
        }
        Track track;
        for (int turn = 0; turn < layer.attribute("repeat").as_int(1); ++turn) {
            // Turns are spaced by the step count and not by the phrase's length, so the tail of
            // one rings on under the next.
            track.Mix(phrase, turn * steps.size() * stepSeconds, glm::vec2(1));
        }
        return track;
    }

    /// One of the element's lines, which have '|' between them.
    Track Say(Element layer, Note note) {
        // Speaking runs a program, so the lines are kept per element, and later plays pick from
        // the same recordings.
        std::vector<Track>& lines = spoken[layer];
        if (lines.empty()) {
            std::istringstream text(layer.child_value());
            for (std::string line; std::getline(text, line, '|');) {
                lines.push_back(Speak(line, "en", layer.attribute("excitement").as_float()));
            }
        }
        Track track;
        track.Mix(dice.Pick(lines), 0, glm::vec2(1), note.pitch);
        return track;
    }

    const Element patches;
    const float beatSeconds;
    Dice dice;
    std::map<Element, std::vector<Track>> spoken;
};

}  // namespace

Track RenderSound(Element sound, Element patches) {
    Track track = Arranger(sound, patches).Layers(sound, {});
    // The order matters: reverb comes before Loop so that its tail folds on to the start, and
    // loudness is set last, on the finished mix. A loop is not trimmed, as that would change its
    // length.
    if (const std::vector reverb = Numbers(sound, "reverb"); !reverb.empty()) {
        track.AddReverb(reverb[0], reverb.at(1));
    }
    if (const pugi::xml_attribute loop = sound.attribute("loop")) {
        track.Loop(loop.as_float());
    } else {
        track.Trim();
    }
    track.SetLoudness(sound.attribute("loudness").as_float(kDefaultLoudness));
    return track;
}

}  // namespace builder
