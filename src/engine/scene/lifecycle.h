#pragma once

#include <array>

#include "engine/scene/node.h"

namespace engine {

/// Owns the node trees and takes their components through wake, start, update and destruction.
class Lifecycle {
public:
    enum class Pass { FixedUpdate, Update, AfterAnimation, LateUpdate };

    Lifecycle();

    /// Runs game code on behalf of a component, and reports what it throws.
    template <class Callback>
    static void Guard(Component& component, std::string_view what, Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Report(component, what, error.what());
        }
    }

    /// A new empty scene. It is dormant until its node is activated.
    Node& AddScene(std::string name);
    /// The loaded scenes, the persistent one first.
    std::vector<Node*> Scenes() const;
    Node& CurrentScene() { return *current; }
    void SetCurrentScene(Node& scene) { current = &scene; }
    Node& PersistentScene() { return *persistent; }
    /// The dormant scene of prefab templates.
    Node& Templates() { return *templates; }

    /// Wakes, enables or disables whatever a change of flags or parent calls for.
    void Refresh(Node& node);
    void Refresh(Component& component);

    void RunStarts();
    void Run(Pass pass);
    void SendMinimised(bool minimised);
    void SendQuit();

    /// A dormant copy under `parent`; `Refresh` wakes it.
    Node& Clone(const Node& original, Node& parent);

    void DestroyAt(const Ref<Object>& object, double time);
    void DestroyNow(Object& object);
    void DestroyDue();
    /// Frees the memory of what was destroyed. No game code may be on the stack.
    void FreeDestroyed() { destroyed.clear(); }

private:
    using Counterparts = std::vector<std::pair<const Object*, Object*>>;

    struct Listeners {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    static void Report(const Component& component, std::string_view what, std::string_view error);
    static void Call(Component& component, std::string_view what, void (Component::*hook)());
    static void SortByOrder(std::vector<Ref<Component>>& components);
    static void Propagate(Node& node, std::vector<Ref<Component>>& affected);
    static void MarkDead(Node& node);
    static void CopyStructure(const Node& from, Node& to, Counterparts& counterparts);

    void Enlist(Component& component);
    std::vector<Ref<Component>> Running() const;
    void Finish(Component& component);
    void DestroyNode(Node& node);
    void DestroyComponent(Component& component);

    /// Its children are the scenes.
    std::unique_ptr<Node> universe;
    Node *templates, *persistent, *current;
    std::vector<Ref<Component>> unstarted;
    std::array<Listeners, 4> listeners;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> destroyed;
};

}  // namespace engine
