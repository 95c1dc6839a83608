#pragma once

#include "engine/scene/node.h"

// Making, finding and destroying the things in the world.
namespace engine {

/// Clones a live subtree or a prefab: nodes, components and their reflected fields as they are now.
/// References into the subtree point into the clone; the name gains "(Clone)". The clone keeps the
/// original's local pose and own active flag, and has woken by the time this returns.
Ref<Node> Instantiate(const Ref<Node>& original, NodeOf parent = nullptr, Keep keep = Keep::Local);
Ref<Node> Instantiate(const Ref<Node>& original, Vec3 position, Quat rotation,
                      NodeOf parent = nullptr);

/// The same by component: gives the clone's counterpart.
template <std::derived_from<Component> T, class... Where>
Ref<T> Instantiate(const Ref<T>& original, Where&&... where) {
    return Instantiate(original->node, std::forward<Where>(where)...)->template Get<T>();
}

/// The dormant template of content/prefabs/<path>.xml, to be given to `Instantiate`; unset when
/// there is no such prefab.
Ref<Node> LoadPrefab(std::string_view path);

/// Destroys a node with all below it, or removes one component, at the end of the frame in which
/// the scaled delay runs out. Nothing happens for an unset reference.
void Destroy(const Ref<Object>& object, float delay = 0);
/// The same before it returns. Running code of the object may still finish.
void DestroyNow(const Ref<Object>& object);

/// Makes a node a root that survives scene loads, with everything below it.
void KeepAcrossScenes(NodeOf node);

/// The nodes that hold the roots of each loaded scene, the persistent ones first. Searches go
/// through them depth first, and also find what has not woken yet.
std::vector<Node*> SceneNodes();

template <class T>
Ref<T> FindByType(Inactive inactive = Inactive::Skip) {
    for (Node* scene : SceneNodes()) {
        if (Ref<T> found = scene->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllByType(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (Node* scene : SceneNodes()) {
        for (const Ref<T>& found : scene->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

/// By name, or by a path that may begin at any depth ("Hud/Score") or at a root ("/Canvas/Hud").
Ref<Node> FindNode(std::string_view path, Inactive inactive = Inactive::Skip);
/// Active nodes only.
Ref<Node> FindByTag(std::string_view tag);
std::vector<Ref<Node>> FindAllByTag(std::string_view tag);

/// The start of `Awake` in a manager that outlives scenes: the first one stores itself and
/// persists, a later one destroys its node. Returns whether this is the one that stays.
template <class T>
bool BecomePersistentInstance(Ref<T>& instance, T* self) {
    if (instance && instance.Get() != self) {
        self->SetActive(false);  // So that nothing below the duplicate wakes or starts.
        Destroy(self->node);
        return false;
    }
    instance = self;
    KeepAcrossScenes(self);
    return true;
}

}  // namespace engine
