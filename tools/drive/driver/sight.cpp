/*
 * Answers what is on the screen by taking a fresh survey for each question, so no answer outlives
 * a frame. Texts are compared in the form `Plain` gives them, paths exactly as they are.
 */
#include "drive/driver/sight.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"

namespace drive::sight {
namespace {

namespace text = engine::text;
using engine::ui::Survey;

/// In lower case, with single blanks for all white space.
std::string Plain(std::string_view shown) {
    return text::Lower(text::Join(text::Words(shown), " "));
}

bool Carries(const Survey& survey, const Survey::Pressable& control, const std::string& plain) {
    return std::ranges::any_of(survey.texts, [&](const Survey::Text& shown) {
        return shown.node->IsInside(*control.node) && Plain(shown.text) == plain;
    });
}

}  // namespace

ControlName ControlName::Read(Arguments& arguments) {
    // Asked before `Word` takes the argument.
    const bool byText = arguments.NextIsQuoted();
    return {arguments.Word(), byText};
}

std::optional<Survey::Pressable> ControlName::Find() const {
    const Survey survey = Survey::Take();
    // The leading slash makes names match whole: "Play" finds "Menu/Play" but not "Menu/Replay".
    const std::string wanted = byText ? Plain(name) : name.starts_with('/') ? name : "/" + name;
    std::optional<Survey::Pressable> nearMiss;
    // Goes from the end of the survey, where the topmost controls are. An exact match wins at
    // once, even below a near miss; of near misses the first one met is kept.
    for (auto control = survey.controls.rbegin(); control != survey.controls.rend(); ++control) {
        const std::string path = "/" + control->node->Path();
        if (byText ? Plain(control->text) == wanted : path.ends_with(wanted)) return *control;
        if (nearMiss) continue;
        if (byText ? Carries(survey, *control, wanted) : text::Contains(path, wanted + "/")) {
            nearMiss = *control;
        }
    }
    return nearMiss;
}

bool Shows(std::string_view wanted) {
    return std::ranges::any_of(Survey::Take().texts, [plain = Plain(wanted)](const auto& shown) {
        return text::Contains(Plain(shown.text), plain);
    });
}

std::string Summary() {
    std::vector<std::string> texts;
    for (const Survey::Text& shown : Survey::Take().texts) texts.push_back(shown.text);
    return fmt::format("scene \"{}\" shows [{}]", engine::scenes::Current(),
                       text::Replace(text::Join(texts, " | "), "\n", " "));
}

}  // namespace drive::sight
