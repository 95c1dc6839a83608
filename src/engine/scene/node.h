#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class Inactive { Skip, Include };
enum class Keep { World, Local };

/// Takes over a node's local x and y; an interface rectangle derives them from its anchors. It
/// calls `Node::MarkMoved` whenever they change.
class Placement {
public:
    virtual Vec2 PlacedPosition() const = 0;
    virtual void SetPlacedPosition(Vec2 local) = 0;

protected:
    ~Placement() = default;
};

/// A named place in the scene tree that carries components. Its parent owns it.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    /// 0 to 31; masks have one bit to a layer.
    int layer = 0;

    /// A new active node; without a parent it belongs to the current scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    ~Node() override;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes and enables, or disables, everything below before it returns.
    void SetActive(bool active);

    // The tree.
    /// Unset for a root.
    Ref<Node> Parent() const;
    Ref<Node> Root();
    /// Becomes the last child; unset makes it a root.
    void SetParent(Ref<Node> newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when out of range.
    Ref<Node> Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    /// For walks that change nothing.
    std::span<const std::unique_ptr<Node>> ChildView() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    /// By a path of child names, such as "Body/Head"; active or not.
    Ref<Node> Find(std::string_view path) const;
    /// The shallowest descendant of that name.
    Ref<Node> FindDescendant(std::string_view descendantName) const;
    /// "Root/Child/Name".
    std::string Path() const;

    // The pose relative to the parent.
    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return math::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(math::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    // The pose in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldScale(Vec3 scale);
    void SetEulerAngles(Vec3 degrees) { SetRotation(math::Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp);
    /// Along and about the node's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * math::Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    const Mat4& WorldMatrix() const {
        if (moved) RefreshWorldMatrix();
        return worldMatrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

    Placement* GetPlacement() const { return placement.Get(); }
    void SetPlacement(Ref<Placement> value);
    /// Forgets the world matrices of this node and all below.
    void MarkMoved();

    // Components. `T` may be a base class or an interface; a miss gives an unset reference.
    /// Wakes at once when the node is active. `T` must be registered.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(registry::Get(typeid(T))));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this node (active or not) or, depth first, below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(Search(&Is<T>, inactive, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        Search(&Is<T>, inactive, &found);
        std::vector<Ref<T>> refs;
        for (Component* component : found) refs.emplace_back(dynamic_cast<T*>(component));
        return refs;
    }
    /// On this node or the nearest above it.
    template <class T>
    Ref<T> GetInParent() const {
        for (const Node* at = this; at; at = at->parent) {
            if (Ref<T> found = at->Get<T>()) return found;
        }
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Calls the reflected method on each component that has it. Returns whether any did.
    bool Send(std::string_view method, const reflect::Argument& argument = {});
    /// For the physics: tells every woken component, enabled or not.
    void SendTrigger(Collider& other, bool entered);

private:
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class World;

    using Matcher = bool (*)(Component&);
    template <class T>
    static bool Is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }

    Node() = default;
    /// The first match; with `all`, collects every match there instead.
    Component* Search(Matcher matches, Inactive inactive, std::vector<Component*>* all) const;
    Component& Add(const registry::Entry& entry);
    Component& Attach(const registry::Entry& entry);
    Node& AttachChild(std::string childName);
    std::unique_ptr<Node> Detach();
    void RefreshWorldMatrix() const;
    Quat ToLocal(Quat world) const;

    /// A scene is a hidden node whose children are its roots.
    Node* parent = nullptr;
    bool isScene = false;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true, activeInHierarchy = false, destroying = false;

    Vec3 localPosition, localScale{1};
    Quat localRotation;
    Ref<Placement> placement;
    mutable Mat4 worldMatrix;
    mutable bool moved = true;

    REFLECT(Node, SetActive, SetAsLastSibling);
};

/// A parameter that takes a node, or a component for its node.
struct NodeOf : Ref<Node> {
    NodeOf(std::nullptr_t = nullptr) {}
    NodeOf(Node* node) : Ref(node) {}
    NodeOf(const Ref<Node>& node) : Ref(node) {}
    NodeOf(const Component* component) : Ref(component ? component->node : nullptr) {}
    template <std::derived_from<Component> T>
    NodeOf(const Ref<T>& component) : NodeOf(component.Get()) {}
};

}  // namespace engine
