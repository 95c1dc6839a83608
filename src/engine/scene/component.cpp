/*
 * Forwards state changes of a component to the lifecycle or its node, calls its methods by name,
 * and keeps the registry of component types. The registry holds each entry by C++ type, for
 * cloning and `Node::Add`, and by name.
 */
#include "engine/scene/component.h"

#include <typeindex>

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    World::Current().GetLifecycle().Refresh(*this);
}

void Component::SetActive(bool active) {
    node->SetActive(active);
}

bool Component::Call(std::string_view method, const reflect::Argument& argument) {
    const reflect::Method* found = type->FindMethod(method);
    if (found)
        Lifecycle::Guard(*this, method, [&] { found->call(dynamic_cast<void*>(this), argument); });
    // True even if the method threw, as `Guard` has reported the exception by then.
    return found != nullptr;
}

namespace registry {
namespace {

struct Registry {
    std::unordered_map<std::type_index, Entry> byType;
    std::map<std::string_view, Entry> byName;
};

Registry& TheRegistry() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static Registry registry;
    return registry;
}

}  // namespace

bool Add(const std::type_info& id, Entry entry) {
    const bool newType = TheRegistry().byType.emplace(id, entry).second;
    // Adding a type again is harmless, and a second name for it becomes an alias. Only a new type
    // under a taken name throws.
    if (!TheRegistry().byName.emplace(entry.name, entry).second && newType) {
        throw std::logic_error(fmt::format("two component types are named {}", entry.name));
    }
    return true;
}

const Entry* Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const Entry& Get(const std::type_info& id) {
    const auto found = TheRegistry().byType.find(id);
    if (found == TheRegistry().byType.end())
        throw std::logic_error(fmt::format("{} lacks a REGISTER", id.name()));
    return found->second;
}

std::vector<std::string_view> Names() {
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : TheRegistry().byName) names.push_back(name);
    return names;
}

}  // namespace registry
}  // namespace engine
