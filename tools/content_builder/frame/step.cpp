/*
 * Keeps the list of steps that source files add to before main runs.
 */
#include "content_builder/frame/step.h"

namespace builder {
namespace {

// Made on first use, so registration works whichever file is initialised first.
std::vector<Step>& Registry() {
    static std::vector<Step> steps;
    return steps;
}

std::string TopFolderOf(Path file) {
    // ".../content_builder/portraits/dresser.cpp" climbs to ".../content_builder/portraits" and
    // gives "portraits".
    while (file.has_relative_path() && file.parent_path().filename() != "content_builder") {
        file = file.parent_path();
    }
    return file.filename();
}

}  // namespace

const std::vector<Step>& RegisteredSteps() {
    return Registry();
}

bool RegisterStep(const Path& sourceFile, Step step) {
    step.codeFolders.push_back(TopFolderOf(sourceFile));
    step.codeFolders.push_back("formats");
    // Keeps the list sorted by name, whatever the order of registration.
    const auto place = std::ranges::upper_bound(Registry(), step.name, {}, &Step::name);
    Registry().insert(place, std::move(step));
    return true;
}

}  // namespace builder
