/*
 * Carries out a wired call: a set target is called directly, and without one the type name leads
 * to a live component, looked up afresh.
 */
#include "engine/scene/signal.h"

#include "engine/scene/objects.h"

namespace engine {
namespace {

// Matches the exact type, so a component of a derived type does not count. Inactive components are
// considered in the second pass, when no active one has matched.
Ref<Component> FindLive(std::string_view typeName) {
    const reflect::Type* type = &registry::Find(typeName)->type();
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Ref<Component>& component : FindAllByType<Component>(inactive)) {
            if (&component->GetType() == type) return component;
        }
    }
    return nullptr;
}

}  // namespace

void WiredCall::Run(const reflect::Argument& signalValue) const {
    const reflect::Argument& value = argument ? *argument : signalValue;
    if (const Ref<Node> node = target.As<Node>()) {
        node->Send(method, value);
    } else if (const Ref<Component> component = target.As<Component>()) {
        component->Call(method, value);
    } else if (!typeName.empty()) {
        if (const Ref<Component> live = FindLive(typeName)) {
            live->Call(method, value);
        } else {
            errors::Report(typeName + "." + method, "there is no such component to call");
        }
    }
}

}  // namespace engine
