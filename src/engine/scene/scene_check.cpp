/*
 * Expands and builds content into unnamed throwaway scenes, with the library and the builder
 * writing to one list of problems. Scenes go first, as building them marks the prefabs they use as
 * read; only the remaining prefabs are then built on their own. Sorting at the end brings repeats
 * together, so a fault in a shared prefab is listed once.
 */
#include "engine/scene/scene_check.h"

#include "engine/assets/resources.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {

std::vector<std::string> CheckScenes() {
    Lifecycle& lifecycle = World::Current().GetLifecycle();
    SceneLibrary& library = World::Current().GetLibrary();
    SceneProblems problems;
    const auto check = [&](const xml::Element& file, SceneBuilder::References references) {
        Node& scene = lifecycle.AddScene("");
        SceneBuilder builder(scene, problems);
        builder.MakeNodes(library.Expand(file, problems));
        builder.ReadFields(references);
        lifecycle.DestroyNow(scene);
    };

    library.strict = true;
    // Templates built on the way add to this list too. It is local, so the pointer has to be
    // cleared before returning.
    library.templateProblems = &problems;
    for (const std::string& name : resources::ListIn("scenes", "", ".xml")) {
        if (const auto file = SceneLibrary::ReadFile("scenes", name, problems))
            check(*file, SceneBuilder::References::AllWired);
    }
    // A prefab that no scene uses may refer to surroundings that it does not have here.
    for (const std::string& path : resources::ListIn("prefabs", "", ".xml")) {
        if (!library.HasRead(path))
            check(SceneLibrary::SceneOf(path), SceneBuilder::References::Ignored);
    }
    library.strict = false;
    library.templateProblems = nullptr;

    std::ranges::sort(problems);
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

}  // namespace engine
