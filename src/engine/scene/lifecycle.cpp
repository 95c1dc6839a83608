/*
 * Keeps the scenes under one hidden root and decides when the hooks of components run. A change of
 * flags or parent goes through `Refresh`, which settles the flags of the subtree and then wakes,
 * enables or disables what they affect. An enabled component waits in `unstarted` for `RunStarts`,
 * and then stands in the listener lists that `Run` walks. Destruction uses the same `Refresh` with
 * `destroying` raised, and keeps the memory until `FreeDestroyed`. Hooks may change the tree, so
 * the loops that call them hold `Ref`s and test these again before a call.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"

namespace engine {

Lifecycle::Lifecycle() : universe(new Node) {
    // `Propagate` reads the parent's flag, so the root has to count as active or no scene could
    // wake.
    universe->isScene = universe->activeInHierarchy = true;
    templates = &AddScene("");
    persistent = &AddScene("");
    current = &AddScene("");
    for (Node* scene : {persistent, current}) scene->activeSelf = scene->activeInHierarchy = true;
}

Node& Lifecycle::AddScene(std::string name) {
    Node& scene = universe->AttachChild(std::move(name));
    scene.isScene = true;
    scene.activeSelf = false;
    return scene;
}

std::vector<Node*> Lifecycle::Scenes() const {
    std::vector<Node*> scenes;
    for (const auto& scene : universe->children) {
        // This leaves out the templates, and a new scene until it is activated.
        if (scene->activeInHierarchy) scenes.push_back(scene.get());
    }
    return scenes;
}

void Lifecycle::Report(const Component& component, std::string_view what, std::string_view error) {
    const std::string path = component.node ? component.node->Path() : "a destroyed node";
    errors::Report(fmt::format("{}::{} on {}", component.type->name, what, path), error);
}

void Lifecycle::Call(Component& component, std::string_view what, void (Component::*hook)()) {
    Guard(component, what, [&] { (component.*hook)(); });
}

void Lifecycle::SortByOrder(std::vector<Ref<Component>>& components) {
    // Stable, so equals keep their order in the list: 0, -5, 0 becomes the -5 and then the two
    // zeros as they stood. A dead reference counts as 0, and the callers skip it.
    std::ranges::stable_sort(components, {},
                             [](const Ref<Component>& c) { return c ? c->executionOrder : 0; });
}

void Lifecycle::Propagate(Node& node, std::vector<Ref<Component>>& affected) {
    const bool active = node.activeSelf && !node.destroying && node.parent->activeInHierarchy;
    // A child depends on its ancestors only through this flag, so when it stays the same the
    // subtree needs no visit.
    if (active == node.activeInHierarchy) return;
    node.activeInHierarchy = active;
    for (const auto& component : node.components) affected.emplace_back(component.get());
    for (const auto& child : node.children) Propagate(*child, affected);
}

void Lifecycle::Refresh(Node& node) {
    if (!node.IsAlive()) return;
    // All flags change first, so that every hook sees the whole subtree in its new state.
    std::vector<Ref<Component>> affected;
    Propagate(node, affected);
    SortByOrder(affected);
    const bool deactivated = !node.activeInHierarchy;
    for (const Ref<Component>& component : affected) {
        // Comes before the disabling, so a behaviour's routines are stopped by the time its
        // `OnDisable` runs.
        if (component && deactivated) component->OnNodeDeactivated();
        if (component) Refresh(*component);
    }
}

void Lifecycle::Refresh(Component& component) {
    // Asked again after `Awake`, which may deactivate the node or destroy the component;
    // `OnEnable` then does not follow.
    const auto active = [&] {
        return !component.destroying && component.node && component.node->activeInHierarchy;
    };
    if (!component.woken && active()) {
        // Set before the call, so that a nested refresh from inside `Awake` does not wake it
        // twice.
        component.woken = true;
        Call(component, "Awake", &Component::Awake);
    }
    const bool running = component.enabled && active();
    // A nested refresh may have done the work already, for instance when `Awake` calls
    // `SetEnabled`.
    if (running == component.running) return;
    component.running = running;
    if (running) {
        Enlist(component);
        Call(component, "OnEnable", &Component::OnEnable);
    } else {
        Call(component, "OnDisable", &Component::OnDisable);
    }
}

void Lifecycle::Enlist(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(&component);
        return;
    }
    for (size_t pass = 0; pass < listeners.size(); ++pass) {
        const unsigned hook = 1u << pass;
        // A listed bit means that the entry is still there, so switching off and on between two
        // runs adds no second one. With unused 2 and listed 5 the mask is 7, and only 8,
        // `LateUpdate`, is added.
        if ((component.unusedHooks | component.listedHooks) & hook) continue;
        component.listedHooks |= hook;
        listeners[pass].components.emplace_back(&component);
        listeners[pass].sorted = false;
    }
}

void Lifecycle::RunStarts() {
    // `Start` may enable more components, which land in the emptied `unstarted`; the loop starts
    // them within this same call.
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
        SortByOrder(batch);
        for (const Ref<Component>& component : batch) {
            // One that was disabled meanwhile is dropped, and enlisted anew when it is next
            // enabled. Toggling can also list a component twice, hence the test of `started`.
            if (!component || !component->running || component->started) continue;
            // Must precede `Enlist`, which would otherwise put the component back into
            // `unstarted`.
            component->started = true;
            Enlist(*component);
            Call(*component, "Start", &Component::Start);
        }
    }
}

void Lifecycle::Run(Pass pass) {
    static constexpr std::pair<std::string_view, void (Component::*)()> kHooks[] = {
        {"FixedUpdate", &Component::FixedUpdate},
        {"Update", &Component::Update},
        {"AfterAnimation", &Component::AfterAnimation},
        {"LateUpdate", &Component::LateUpdate}};
    RunStarts();
    const auto index = static_cast<size_t>(pass);
    const unsigned bit = 1u << index;
    auto& [components, sorted] = listeners[index];
    std::erase_if(components, [bit](const Ref<Component>& ref) {
        Component* component = ref.Get();
        if (component && component->running && !(component->unusedHooks & bit)) return false;
        // Clearing the bit lets `Enlist` add the component again later. Entries leave only here,
        // so disabling one during a pass does not shift the others.
        if (component) component->listedHooks &= ~bit;
        return true;
    });
    if (!std::exchange(sorted, true)) SortByOrder(components);

    // The count is fixed first, so whatever a hook enlists waits for the next run. An index also
    // stays valid when that growth reallocates the vector.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (component && component->running)
            Call(*component, kHooks[index].first, kHooks[index].second);
    }
}

std::vector<Ref<Component>> Lifecycle::Running() const {
    std::vector<Ref<Component>> all = universe->GetAllInChildren<Component>();
    std::erase_if(all, [](const Ref<Component>& component) { return !component->running; });
    return all;
}

void Lifecycle::SendMinimised(bool minimised) {
    for (const Ref<Component>& c : Running()) {
        if (c) Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(!minimised); });
    }
    // Collected afresh, because the focus hooks may have enabled or disabled components.
    for (const Ref<Component>& c : Running()) {
        if (c) Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(minimised); });
    }
}

void Lifecycle::SendQuit() {
    for (const Ref<Component>& component : Running()) {
        if (component) Call(*component, "OnApplicationQuit", &Component::OnApplicationQuit);
    }
}

void Lifecycle::DestroyAt(const Ref<Object>& object, double time) {
    doomed.push_back({object, time});
}

void Lifecycle::DestroyDue() {
    // By index: a destruction may doom more.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].object && doomed[i].time <= Time::Now()) DestroyNow(*doomed[i].object);
    }
    // An entry goes once its object is dead, however it died; one that is not yet due stays.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Lifecycle::DestroyNow(Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object)) {
        DestroyNode(*node);
    } else {
        DestroyComponent(dynamic_cast<Component&>(object));
    }
}

void Lifecycle::Finish(Component& component) {
    if (std::exchange(component.destroying, true)) return;
    // With `destroying` set the component no longer counts as active, so a running one gets
    // `OnDisable` before `OnDestroy`, and one that never woke stays asleep.
    Refresh(component);
    if (component.woken) Call(component, "OnDestroy", &Component::OnDestroy);
}

void Lifecycle::DestroyNode(Node& node) {
    if (std::exchange(node.destroying, true)) return;
    Refresh(node);
    for (const Ref<Component>& component : node.GetAllInChildren<Component>(Inactive::Include)) {
        // A hook may have moved the component's node out of this subtree by now, and then it is
        // spared.
        if (component && component->node->IsInside(node)) Finish(*component);
    }
    if (!node.IsAlive()) return;  // A hook destroyed an ancestor.
    MarkDead(node);
    // Kept and not freed, since the hook that asked for the destruction may still be on the stack.
    destroyed.push_back(node.Detach());
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component.destroying) return;
    Finish(component);
    // `OnDestroy` may have destroyed the whole node, which then took this component along.
    if (!component.IsAlive()) return;
    auto& siblings = component.node->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.MarkDead();
    destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::MarkDead(Node& node) {
    node.MarkDead();
    for (const auto& component : node.components) component->MarkDead();
    for (const auto& child : node.children) MarkDead(*child);
}

}  // namespace engine
