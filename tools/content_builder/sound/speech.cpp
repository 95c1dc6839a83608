/*
 * Turns text into a trimmed track by running a synthesiser and decoding the sound it returns:
 * flite for English, espeak-ng for other languages. Both get settings blended between a calm and
 * an excited value.
 */
#include "content_builder/sound/speech.h"

#include "content_builder/frame/process.h"

namespace builder {
namespace {

/// The synthesisers leave an offset, which adds up when a crowd of voices is mixed.
void RemoveRumble(Track& track) {
    constexpr float kCutOffRadians = 400;
    glm::vec2 drift(0);
    for (glm::vec2& frame : track.frames) {
        // A slow average follows what lies below about 64 Hz, which is 400 radians a second, and
        // is then taken away.
        drift = glm::mix(drift, frame, kCutOffRadians / track.rate);
        frame -= drift;
    }
}

std::string SpeakEnglish(const std::string& text, float excitement) {
    const auto setting = [&](const char* name, float calm, float excited) {
        return fmt::format("{}={:.2f}", name, glm::mix(calm, excited, excitement));
    };
    return RunProgram({"flite", "-voice", "awb", "--setf", setting("int_f0_target_mean", 125, 172),
                       "--setf", setting("int_f0_target_stddev", 20, 34), "--setf",
                       setting("duration_stretch", 1.0f, 0.93f), "-t", text, "-o", "/dev/stdout"});
}

std::string SpeakOther(const std::string& text, const std::string& language, float excitement) {
    const auto setting = [&](float calm, float excited) {
        // The program gets whole numbers: at excitement 0.2 the pitch 45 + 0.2 * 27 = 50.4 becomes
        // 50.
        return std::to_string(int(glm::mix(calm, excited, excitement)));
    };
    return RunProgram({"espeak-ng", "-v", language + "+m3", "-p", setting(45, 72), "-s",
                       setting(155, 172), "-a", "70", "--stdout"},
                      text);
}

}  // namespace

Track Speak(const std::string& text, const std::string& language, float excitement) {
    Track track = Track::Decode(language == "en" ? SpeakEnglish(text, excitement)
                                                 : SpeakOther(text, language, excitement));
    // Comes before Trim, which would take a constant offset for sound and keep the silence.
    RemoveRumble(track);
    track.Trim();
    return track;
}

}  // namespace builder
