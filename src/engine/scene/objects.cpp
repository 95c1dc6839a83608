/*
 * Creates, destroys and searches for nodes on behalf of game code. Creation and destruction are
 * handed to the current world's Lifecycle, and a clone gets its pose before it is refreshed. The
 * searches share WalkScenes, which goes through the scenes in order and stops as soon as a visitor
 * returns true. Without a world there are no scenes, so the searches find nothing.
 */
#include "engine/scene/objects.h"

#include "engine/core/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Lifecycle& TheLifecycle() {
    return World::Current().GetLifecycle();
}

Node& Clone(const Ref<Node>& original, const Ref<Node>& parent) {
    return TheLifecycle().Clone(*original, parent ? *parent : TheLifecycle().CurrentScene());
}

/// Depth first below `node`, until `visit` returns true.
bool Walk(const Node& node, Inactive inactive, const auto& visit) {
    // Under Inactive::Skip an inactive child hides its whole subtree, even nodes whose own flag is
    // on.
    return std::ranges::any_of(node.ChildView(), [&](const std::unique_ptr<Node>& child) {
        return (child->ActiveSelf() || inactive == Inactive::Include) &&
               (visit(*child) || Walk(*child, inactive, visit));
    });
}

void WalkScenes(Inactive inactive, const auto& visit) {
    for (const Node* scene : SceneNodes()) {
        if (Walk(*scene, inactive, visit)) return;
    }
}

}  // namespace

Ref<Node> Instantiate(const Ref<Node>& original, NodeOf parent, Keep keep) {
    const Ref<Node> clone = &Clone(original, parent);
    if (keep == Keep::World) {
        // Rotation goes before scale, because the world scale that SetWorldScale measures can
        // depend on how the node is turned under an unevenly scaled parent.
        clone->SetRotation(original->Rotation());
        clone->SetWorldScale(original->WorldScale());
        clone->SetPosition(original->Position());
    }
    // Comes last so that whatever this sets going finds the clone in its final pose.
    TheLifecycle().Refresh(*clone);
    return clone;
}

Ref<Node> Instantiate(const Ref<Node>& original, Vec3 position, Quat rotation, NodeOf parent) {
    const Ref<Node> clone = &Clone(original, parent);
    clone->SetPosition(position);
    clone->SetRotation(rotation);
    TheLifecycle().Refresh(*clone);
    return clone;
}

Ref<Node> LoadPrefab(std::string_view path) {
    return World::Current().GetLibrary().Template(path);
}

void Destroy(const Ref<Object>& object, float delay) {
    // The delay becomes a point on the Time::Now clock here, at the call.
    if (object) TheLifecycle().DestroyAt(object, Time::Now() + delay);
}

void DestroyNow(const Ref<Object>& object) {
    if (object) TheLifecycle().DestroyNow(*object);
}

void KeepAcrossScenes(NodeOf node) {
    node->SetParent(&TheLifecycle().PersistentScene());
}

std::vector<Node*> SceneNodes() {
    return World::Exists() ? TheLifecycle().Scenes() : std::vector<Node*>();
}

Ref<Node> FindNode(std::string_view path, Inactive inactive) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    const size_t slash = path.find('/');
    Ref<Node> found;
    WalkScenes(inactive, [&](Node& node) {
        // For "Hud/Score" this compares "Hud"; without a slash, `substr` with npos gives the whole
        // path. With a leading slash, only nodes whose Parent() is unset qualify.
        if (node.name != path.substr(0, slash) || (fromRoot && node.Parent())) return false;
        const Ref<Node> end = slash == path.npos ? &node : node.Find(path.substr(slash + 1));
        // The walk has checked activity only down to `node`, not along the rest of the path, so
        // the end is tested by itself. If it fails, the search goes on to the next node with the
        // first name.
        if (end && (end->ActiveInHierarchy() || inactive == Inactive::Include)) found = end;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<Node> FindByTag(std::string_view tag) {
    Ref<Node> found;
    WalkScenes(Inactive::Skip, [&](Node& node) {
        if (node.tag == tag) found = &node;
        return node.tag == tag;
    });
    return found;
}

std::vector<Ref<Node>> FindAllByTag(std::string_view tag) {
    std::vector<Ref<Node>> all;
    WalkScenes(Inactive::Skip, [&](Node& node) {
        if (node.tag == tag) all.emplace_back(&node);
        // Never stops the walk, so that each match in every scene is collected.
        return false;
    });
    return all;
}

}  // namespace engine
