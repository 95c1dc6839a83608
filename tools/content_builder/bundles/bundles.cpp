// Packs each folder of bundles/ for the server to hand out, under the folder's name as its label.

#include <cstdlib>

#include "content_builder/frame/step.h"
#include "engine/assets/bundle.h"

namespace builder {
namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "orvanta-content-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        remove_all(path, ignored);
    }

    Path path;
};

using FilesByBundle = std::map<std::string, std::vector<Path>>;

void Pack(const Path& root, const FilesByBundle& bundles, Outputs& outputs) {
    const ScratchFolder staged, packed;
    for (const auto& [name, files] : bundles) {
        // Stale files stay in the output folder until the build ends, so it can't be packed as is.
        for (const Path& file : files) WriteFile(staged.path / file, ReadFile(root / file));
        engine::WriteBundle(staged.path / name, name, {name}, packed.path);
    }
    engine::WriteCatalogue(packed.path);
    for (const Path& file : FilesBelow(packed.path)) {
        outputs["served/bundles/" + file.filename().string()] = ReadFile(file);
    }
}

void PlanBundles(Plan& plan) {
    const Path root = plan.output / "bundles";
    Job job{.name = "bundles", .worthCaching = false};
    FilesByBundle bundles;
    for (const std::string& path : plan.built) {
        if (!path.starts_with("bundles/")) continue;
        const Path file = Path(path).lexically_relative("bundles");
        bundles[*file.begin()].push_back(file);
        job.inputs.push_back(root / file);
        job.recipe += path;
    }
    job.make = [=](Outputs& outputs) { Pack(root, bundles, outputs); };
    plan.Add(job);
}

CONTENT_STEP(PlanBundles, Stage::Pack, "../../src/engine/assets/bundle.cpp");

}  // namespace
}  // namespace builder
