#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/reflection.h"

namespace engine {

class Collider;
class Node;

/// Something that a node carries. The game's classes derive from `Behaviour`.
///
/// The hooks are private: override those that are needed and never call the base's. Whatever a
/// hook throws is caught, logged and counted.
class Component : public Object {
public:
    /// The node that carries this; set before any hook runs.
    Ref<Node> node;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, woken and on a node that is active in the hierarchy.
    bool IsRunning() const { return running; }
    /// Shows or hides the whole node.
    void SetActive(bool active);

    const reflect::Type& GetType() const { return *type; }
    /// Calls a reflected method. False when there is none of that name.
    bool Call(std::string_view method, const reflect::Argument& argument = {});

private:
    friend class Lifecycle;
    friend class Node;
    friend class SceneBuilder;
    friend class World;

    /// A scene file has just declared this, and its plain attributes are read. The place to add
    /// child nodes that the file may then refer to. Not run for a clone, which has them already.
    virtual void OnBuilt() {}
    /// This is a fresh clone of `original`, not yet woken: copy what reflection does not.
    virtual void OnCloned(const Component& /*original*/) {}
    /// Once, when the node first becomes active, even if this is not enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() { unusedHooks |= kFixedUpdate; }
    virtual void Update() { unusedHooks |= kUpdate; }
    /// After the animators have posed their bones: the place for look-at and other corrections.
    virtual void AfterAnimation() { unusedHooks |= kAfterAnimation; }
    virtual void LateUpdate() { unusedHooks |= kLateUpdate; }
    virtual void OnDisable() {}
    /// Only if it woke.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// The window was minimised or restored. Both ways, focus comes first.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// The node left the active hierarchy, whether or not this is enabled.
    virtual void OnNodeDeactivated() {}

    // A per-frame hook that is not overridden marks itself, and is not called again.
    enum Hook : unsigned { kFixedUpdate = 1, kUpdate = 2, kAfterAnimation = 4, kLateUpdate = 8 };

    const reflect::Type* type = nullptr;
    unsigned unusedHooks = 0, listedHooks = 0;
    /// Lower wakes, starts and updates earlier; set by `order` in a scene file.
    int executionOrder = 0;
    bool enabled = true, woken = false, running = false, started = false, destroying = false;

    REFLECT(Component);
};

/// The component types that scene files can name.
namespace registry {

struct Entry {
    std::string_view name;
    reflect::TypeGetter type;
    std::unique_ptr<Component> (*create)();
};

bool Add(const std::type_info& id, Entry entry);
const Entry* Find(std::string_view name);
/// Throws for a type that was not registered.
const Entry& Get(const std::type_info& id);
std::vector<std::string_view> Names();

template <class T>
bool Add(std::string_view name) {
    return Add(typeid(T), {name, &reflect::TypeOf<T>,
                           []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
}

}  // namespace registry
}  // namespace engine

/// Once for each component class, in its source file, where the types of its fields are complete.
#define REGISTER(Class) REGISTER_AS(Class, #Class)
/// Under another name, for a class whose own is taken.
#define REGISTER_AS(Class, name) \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::registry::Add<Class>(name)
