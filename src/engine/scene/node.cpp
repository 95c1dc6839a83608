/*
 * Maintains the scene tree: creates, moves, orders and finds nodes, and attaches and calls their
 * components. A node owns its children and components, while `parent` is a bare back pointer that
 * has to be kept in step. Scenes are nodes as well, which `Parent` hides, so a root still has a
 * holder to be listed in. Changes that can affect activity end in `Lifecycle::Refresh`, which may
 * run hooks before it returns, so the tree has to be consistent by then.
 */
#include "engine/scene/node.h"

#include "engine/core/errors.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Lifecycle& TheLifecycle() {
    return World::Current().GetLifecycle();
}

/// A copy, for calling components that may add or remove others.
std::vector<Ref<Component>> Snapshot(std::span<const std::unique_ptr<Component>> components) {
    std::vector<Ref<Component>> refs;
    for (const auto& component : components) refs.emplace_back(component.get());
    return refs;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& holder = parent ? *parent : TheLifecycle().CurrentScene();
    Node& node = holder.AttachChild(std::move(name));
    // Copied without a refresh, as a new node has no components to wake.
    node.activeInHierarchy = holder.activeInHierarchy;
    return &node;
}

Node::~Node() = default;

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    TheLifecycle().Refresh(*this);
}

Ref<Node> Node::Parent() const {
    return parent && !parent->isScene ? parent : nullptr;
}

Ref<Node> Node::Root() {
    return Parent() ? parent->Root() : this;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    // Without a new parent the node becomes a root of the scene it is in, which need not be the
    // current one.
    Node* holder = newParent ? newParent.Get() : Root()->parent;
    if (holder == parent) return;
    // Otherwise the subtree would end up owning itself, cut off from every scene.
    if (holder->IsInside(*this)) throw std::logic_error(name + " can't become a child of itself");

    // The world pose is read while the old parent still applies, and set again once the new one
    // does.
    const Vec3 position = keep == Keep::World ? Position() : Vec3();
    const Vec3 scale = keep == Keep::World ? WorldScale() : Vec3();
    const Quat rotation = Rotation();
    holder->children.push_back(Detach());
    parent = holder;
    MarkMoved();
    if (keep == Keep::World) {
        SetRotation(rotation);
        SetWorldScale(scale);
        SetPosition(position);
    }
    // Comes last, so that hooks run by the move see the final pose.
    TheLifecycle().Refresh(*this);
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", name, index));
    return children[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> refs;
    for (const auto& child : children) refs.emplace_back(child.get());
    return refs;
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    // The index counts without the node itself. Of A, B, C, moving A to 2 leaves B, C, clamps to
    // 0..2 and gives B, C, A. `SetAsLastSibling` passes 3, which is clamped to the same 2.
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + math::Clamp(index, 0, parent->ChildCount()),
                    std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount());
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        // For "Body/Head" this compares "Body" and searches that child for "Head". If it has none,
        // the next child named "Body" is tried. Without a slash, `substr` takes the whole path.
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
    // Breadth first: the queue grows while it is read, hence the index. The node itself is not
    // compared.
    std::vector<const Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == descendantName) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

bool Node::Send(std::string_view method, const reflect::Argument& argument) {
    bool received = false;
    for (const Ref<Component>& component : Snapshot(components)) {
        if (component && component->Call(method, argument)) received = true;
    }
    // A component whose method threw counts as well, since `Call` tells only whether the method
    // exists. The node's own methods, such as `SetActive`, are used only when no component has one
    // of that name.
    if (received) return true;
    const reflect::Method* own = reflect::TypeOf<Node>().FindMethod(method);
    if (own) errors::Guard(method, [&] { own->call(this, argument); });
    return own != nullptr;
}

void Node::SendTrigger(Collider& other, bool entered) {
    const auto hook = entered ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
    for (const Ref<Component>& component : Snapshot(components)) {
        if (!component || !component->woken) continue;
        Lifecycle::Guard(*component, entered ? "OnTriggerEnter" : "OnTriggerExit",
                         [&] { (*component.*hook)(other); });
    }
}

Component* Node::Search(Matcher matches, Inactive inactive, std::vector<Component*>* all) const {
    for (const auto& component : components) {
        if (!matches(*component)) continue;
        if (!all) return component.get();
        all->push_back(component.get());
    }
    for (const auto& child : children) {
        // Only children are tested, so the node where the search starts is covered even if it is
        // inactive.
        if (!child->activeSelf && inactive == Inactive::Skip) continue;
        // While collecting, the result below is null, so the walk goes on through the whole tree.
        if (Component* found = child->Search(matches, inactive, all)) return found;
    }
    return nullptr;
}

Component& Node::Add(const registry::Entry& entry) {
    Component& component = Attach(entry);
    // May run `Awake` and `OnEnable` at once, which need the `node` and `type` that `Attach` has
    // set.
    TheLifecycle().Refresh(component);
    return component;
}

Component& Node::Attach(const registry::Entry& entry) {
    Component& component = *components.emplace_back(entry.create());
    component.node = this;
    component.type = &entry.type();
    if (auto* places = dynamic_cast<Placement*>(&component)) SetPlacement(places);
    return component;
}

// The child's `activeInHierarchy` stays false, so it is dormant until the caller sets the flag or
// refreshes it.
Node& Node::AttachChild(std::string childName) {
    Node& child = *children.emplace_back(new Node);
    child.name = std::move(childName);
    child.parent = this;
    return child;
}

// Leaves `parent` as it was, and `SetSiblingIndex` relies on that to put the node back.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

}  // namespace engine
