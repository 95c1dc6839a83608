// The table of what each stroke yields in net practice, spelt out from its short form.

#include "content_builder/formats/enciphered_text.h"
#include "content_builder/formats/recipe.h"
#include "content_builder/frame/step.h"
#include "engine/core/text.h"

namespace builder {
namespace {

// The words of a sector's `suits` are compared with these names, which also become the tags
// `ball_yorker`, `ball_full` and so on.
constexpr std::array kLengths = {"yorker", "full", "good", "short", "veryshort"};
// The order matters: the first word of a `stroke` or `loft` list is the result for an early hit,
// the fourth for a late one.
constexpr std::array kTimings = {"early", "good", "perfect", "late"};

std::string Tag(std::string_view name, std::string_view inside) {
    return fmt::format("<{0}>{1}</{0}>", name, inside);
}

std::vector<std::string> Words(Element element, const char* attribute) {
    return engine::text::Words(element.attribute(attribute).value());
}

/// `button` is "stroke" or "loft".
std::string Results(Element difficulty, Element sector, const char* button) {
    const std::vector<std::string> suited = Words(sector, "suits");
    std::string lengths;
    for (const char* length : kLengths) {
        const bool suits = std::ranges::count(suited, length) > 0;
        // A sector that suits no length takes the Block results for all five. With suits="full
        // good", those two lengths take Suited, while yorker, short and veryshort take Unsuited.
        const std::vector<std::string> results = Words(difficulty.child(suited.empty() ? "Block"
                                                                        : suits        ? "Suited"
                                                                                : "Unsuited"),
                                                       button);
        std::string timings;
        // `at` throws when a list has fewer than four words, so a short row stops the step instead
        // of yielding a table with gaps.
        for (size_t i = 0; i < kTimings.size(); ++i) timings += Tag(kTimings[i], results.at(i));
        lengths += Tag(fmt::format("ball_{}", length), timings);
    }
    return Tag(button, lengths);
}

std::string Group(Element difficulty, Element bowling) {
    std::string types, shots;
    for (const std::string& type : Words(bowling, "types")) types += Tag("type", type);
    for (const Element sector : bowling.children("Sector")) {
        shots += Tag("shot", Tag("swipe_from_angle", sector.attribute("from").value()) +
                                 Tag("swipe_to_angle", sector.attribute("to").value()) +
                                 Results(difficulty, sector, "stroke") +
                                 Results(difficulty, sector, "loft"));
    }
    return Tag("group", Tag("bowling_types", types) + shots);
}

// Crosses the two lists: the bowling groups are repeated under each difficulty with the same types
// and angles, and just the results differ.
std::string Modes(Element table) {
    std::string modes;
    for (const Element difficulty : table.children("Difficulty")) {
        std::string groups;
        for (const Element bowling : table.children("Bowling"))
            groups += Group(difficulty, bowling);
        modes += fmt::format(R"(<modes type="{}">{}</modes>)", difficulty.attribute("name").value(),
                             groups);
    }
    return modes;
}

void PlanConsequences(Plan& plan) {
    const Path source = plan.content / "tables/batting_consequences.xml",
               settings = plan.content / "settings.json";
    plan.Add({.name = "batting consequences",
              .inputs = {source, settings},
              .make = [=](Outputs& outputs) {
                  // The `conseq` tag is put around the enciphered text and stays readable itself.
                  // The settings are an input because the enciphering is handed their path, so the
                  // output depends on them too.
                  outputs["resources/batting_conseq_fyr2_v170a_3.xml"] =
                      Tag("conseq",
                          Enciphered(Modes(ReadRecipe(source)->document_element()), settings));
              }});
}
CONTENT_STEP(PlanConsequences, Stage::Make);

}  // namespace
}  // namespace builder
