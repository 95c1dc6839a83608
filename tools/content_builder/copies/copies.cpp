// Sources that the game reads as they are, and the fonts of the system's packages.

#include "content_builder/frame/step.h"

namespace builder {
namespace {

constexpr std::array kCopiedFolders = {"scenes",    "prefabs", "styles", "data",
                                       "resources", "bundles", "served"};
constexpr auto kSettingsFile = "settings.json";

constexpr auto kFontFolder = "/usr/share/fonts";
constexpr std::pair<const char*, const char*> kFonts[] = {
    {"Display.otf", "opentype/bebas-neue/BebasNeue-Bold.otf"},
    {"Text.ttf", "truetype/lato/Lato-Regular.ttf"},
    {"TextBold.ttf", "truetype/lato/Lato-Bold.ttf"},
    {"Fallback.ttf", "truetype/dejavu/DejaVuSans.ttf"},
    // Chinese, Japanese and Korean, which a player's name or folder may be written in.
    {"FallbackWide.ttf", "truetype/droid/DroidSansFallbackFull.ttf"},
};

void AddCopy(Plan& plan, const Path& source, const std::string& target) {
    plan.Add({.name = target,
              .inputs = {source},
              .make = [=](Outputs& outputs) { outputs[target] = ReadFile(source); },
              .worthCaching = false});
}

void PlanCopies(Plan& plan) {
    for (const char* folder : kCopiedFolders) {
        for (const Path& file : FilesBelow(plan.content / folder)) {
            AddCopy(plan, file, file.lexically_relative(plan.content).generic_string());
        }
    }
    if (exists(plan.content / kSettingsFile)) {
        AddCopy(plan, plan.content / kSettingsFile, kSettingsFile);
    }
    for (const auto& [name, source] : kFonts) {
        AddCopy(plan, Path(kFontFolder) / source, fmt::format("resources/Fonts/{}", name));
    }
}

CONTENT_STEP(PlanCopies, Stage::Make);

}  // namespace
}  // namespace builder
