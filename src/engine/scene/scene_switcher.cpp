/*
 * Queues scene loads and carries them out in Run, so that a request never tears down the scene it
 * comes from. Each request shares a Loading with its caller, which Run moves along until the load
 * has finished or failed. A load reads its file first, then builds nodes through the library and
 * the builder, and wakes the scene last.
 */
#include "engine/scene/scene_switcher.h"

#include "engine/assets/asset.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/objects.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kReadyProgress = 0.9f;

Lifecycle& TheLifecycle() {
    return World::Current().GetLifecycle();
}

Node* FindScene(std::string_view name) {
    const std::vector<Node*> all = SceneNodes();
    const auto found = std::ranges::find(all, name, &Node::name);
    // An empty name finds nothing, even while an unnamed scene is there.
    return name.empty() || found == all.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<scenes::Loading> SceneSwitcher::Request(std::string_view name, scenes::Mode mode,
                                                        bool atOnce) {
    if (!last.empty()) {
        log::Info("The scene {} is not loaded: the game ends on {}", name, last);
        return std::make_shared<scenes::Loading>();
    }
    // Only a scene that exists pushes out earlier requests: after Load of A and then of a missing
    // B, A is still loaded.
    if (atOnce && scenes::Exists(name))
        std::erase_if(loads, [](const Load& load) { return load.atOnce; });
    return loads
        .emplace_back(Load{std::string(name), mode, atOnce, std::make_shared<scenes::Loading>()})
        .state;
}

void SceneSwitcher::RequestLast(std::string_view name) {
    if (!last.empty()) return;
    loads.clear();
    Request(name, scenes::Mode::Single, true);
    // Set after the request, which would otherwise be refused itself.
    last = name;
}

void SceneSwitcher::Run() {
    std::vector<Load> held;
    bool replaced = false;
    // The queue is emptied first, so loads requested by handlers during this pass wait for the
    // next.
    for (const Load& load : std::exchange(loads, {})) {
        // An async load takes at least two passes: the first raises progress from 0 to 0.9, and a
        // later one finds 0.9 and finishes it if activation is allowed.
        const bool wasReady = std::exchange(load.state->progress, kReadyProgress) == kReadyProgress;
        if (!load.atOnce && !(wasReady && load.state->allowActivation)) {
            // After a successful single load, additive ones behind it are dropped, while another
            // single one still replaces it.
            held.push_back(load);
        } else if (!replaced || load.mode == scenes::Mode::Single) {
            Finish(load);
            replaced |= load.mode == scenes::Mode::Single && !load.state->failed;
        }
    }
    // What the scene that has just gone was still loading goes with it.
    if (!replaced) loads.insert(loads.begin(), held.begin(), held.end());
}

void SceneSwitcher::Finish(const Load& load) {
    SceneProblems problems;
    // Read before anything is destroyed, so a missing or broken file leaves the loaded scenes as
    // they are.
    const std::optional<xml::Element> file = SceneLibrary::ReadFile("scenes", load.name, problems);
    SceneLibrary::Report(problems);
    if (!file) {
        log::Error("There is no scene {}", load.name);
    } else if (load.mode == scenes::Mode::Single) {
        Replace(load.name, *file);
    } else {
        Add(load.name, *file);
    }
    load.state->progress = 1;
    load.state->done = true;
    load.state->failed = !file;
    if (file) loaded.Raise(load.name, load.mode);
    load.state->completed.Raise();
}

void SceneSwitcher::Replace(const std::string& name, const xml::Element& file) {
    Lifecycle& lifecycle = TheLifecycle();
    // Listed before the new scene is added, which is thus not among those destroyed.
    const std::vector<Node*> old = lifecycle.Scenes();
    Node& scene = lifecycle.AddScene(name);
    lifecycle.SetCurrentScene(scene);
    for (Node* gone : old) {
        if (gone != &lifecycle.PersistentScene()) lifecycle.DestroyNow(*gone);
    }
    assets::ReleaseUnused();
    Fill(scene, file);
}

void SceneSwitcher::Add(const std::string& name, const xml::Element& file) {
    Fill(TheLifecycle().AddScene(name), file);
}

void SceneSwitcher::Fill(Node& scene, const xml::Element& file) {
    SceneProblems problems;
    SceneBuilder builder(scene, problems);
    // All nodes are made before fields are read, so a reference may point further down the file.
    builder.MakeNodes(World::Current().GetLibrary().Expand(file, problems));
    builder.ReadFields(SceneBuilder::References::NoneDangling);
    SceneLibrary::Report(problems);
    scene.SetActive(true);
}

namespace scenes {

void Load(std::string_view name) {
    World::Current().GetSwitcher().Request(name, Mode::Single, true);
}

void LoadLast(std::string_view name) {
    World::Current().GetSwitcher().RequestLast(name);
}

std::shared_ptr<Loading> LoadAsync(std::string_view name, Mode mode) {
    return World::Current().GetSwitcher().Request(name, mode, false);
}

void Unload(std::string_view name) {
    Node* scene = FindScene(name);
    if (scene != &TheLifecycle().CurrentScene()) Destroy(scene);
}

bool Exists(std::string_view name) {
    return resources::FindIn("scenes", name, ".xml").has_value();
}

bool IsLoaded(std::string_view name) {
    return FindScene(name) != nullptr;
}

std::string Current() {
    return TheLifecycle().CurrentScene().name;
}

Event<const std::string&, Mode>& Loaded() {
    return World::Current().GetSwitcher().loaded;
}

Event<const std::string&>& Damaged() {
    return World::Current().GetSwitcher().damaged;
}

}  // namespace scenes
}  // namespace engine
