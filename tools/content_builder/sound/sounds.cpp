// Synthesises the effects and music of content/audio/sounds, and speaks content/audio/commentary.

#include "content_builder/frame/step.h"
#include "content_builder/sound/arrangement.h"
#include "content_builder/sound/speech.h"

namespace builder {
namespace {

constexpr float kSpeechLoudness = -13;

// Only reads recipes and lists the work; a sound is rendered when the make function of its step
// runs.
void PlanSounds(Plan& plan) {
    const Path folder = plan.content / "audio/sounds",
               patchFile = plan.content / "audio/patches.xml";
    const auto patches = ReadRecipe(patchFile);
    for (const Path& file : FilesBelow(folder, ".xml")) {
        const auto recipes = ReadRecipe(file);
        const Element root = recipes->document_element();
        for (const Element sound : root.children("Sound")) {
            const std::string path = fmt::format("{}/{}", root.attribute("folder").value(),
                                                 sound.attribute("name").value());
            // An Element is only a handle into its document, so recipes is captured as well,
            // though the lambda's body never names it: the document must stay alive after this
            // loop has moved on.
            plan.Add({.name = path,
                      .inputs = {patchFile},
                      .recipe = ToText(sound),
                      .make = [path, sound, patches, recipes](Outputs& outputs) {
                          outputs["resources/" + path + ".ogg"] =
                              RenderSound(sound, patches->document_element())
                                  .ToOgg(sound.attribute("stereo").as_bool());
                      }});
        }
    }
}

void AddLine(Plan& plan, const std::string& path, const std::string& language, float excitement,
             const std::string& text) {
    // The lambda copies its strings, so it needs nothing of the script once planning is over. The
    // recipe text holds all that Speak receives.
    plan.Add({.name = path,
              .recipe = fmt::format("{} {} {}", language, excitement, text),
              .make = [=](Outputs& outputs) {
                  Track track = Speak(text, language, excitement);
                  track.SetLoudness(kSpeechLoudness);
                  outputs["resources/" + path + ".ogg"] = track.ToOgg(false);
              }});
}

void PlanCommentary(Plan& plan) {
    for (const Path& file : FilesBelow(plan.content / "audio/commentary", ".xml")) {
        const auto script = ReadRecipe(file);
        const Element root = script->document_element();
        for (const Element cue : root.children()) {
            const std::string stem =
                fmt::format("{}/{}", root.attribute("folder").value(), cue.name());
            const std::string_view text = cue.child_value();
            // With "Good|Fine!" a cue named Six gives Six_1 and Six_2; a cue of one line keeps its
            // bare name.
            const bool numbered = text.find('|') != text.npos;
            int number = 0;
            // The end starts at 0, so the body runs at least once, even for a text without a bar.
            // The last piece finds no bar: substr clamps the huge length, and an end of npos then
            // stops the loop.
            for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
                end = text.find('|', start);
                const std::string line(text.substr(start, end - start));
                // Judged line by line: one exclamation mark anywhere gives full excitement.
                const bool shouted = line.find('!') != line.npos;
                AddLine(plan, numbered ? fmt::format("{}_{}", stem, ++number) : stem,
                        root.attribute("language").value(), shouted ? 1 : 0.2f, line);
            }
        }
    }
}

CONTENT_STEP(PlanSounds, Stage::Make);
CONTENT_STEP(PlanCommentary, Stage::Make);

}  // namespace
}  // namespace builder
