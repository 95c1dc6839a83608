#pragma once

#include "engine/core/event.h"
#include "engine/core/reflection.h"

namespace engine {

/// One call that a scene file has wired to a signal.
struct WiredCall {
    /// A component or a node. Unset when the call goes by `typeName`.
    Ref<Object> target;
    /// A component type whose live instance is looked up at each call.
    std::string typeName;
    std::string method;
    /// Without one, the method gets the signal's own value.
    std::optional<reflect::Argument> argument;

    void Run(const reflect::Argument& signalValue) const;
};

/// An event that scene files can wire: `onClick="@Menu.Open(2)"`. Wired calls run first and are
/// copied to a clone; those added in code are not copied, and only they go with `RemoveAll`.
template <class... Args>
class Signal : public Event<Args...> {
public:
    static_assert(sizeof...(Args) <= 1, "a signal carries at most one value");

    std::vector<WiredCall> wired;

    void Raise(Args... args) const {
        reflect::Argument value;
        ((value.text = reflect::FormatText(reflect::TypeOf<std::remove_cvref_t<Args>>(), &args)),
         ...);
        for (const WiredCall& call : std::vector(wired)) call.Run(value);
        Event<Args...>::Raise(args...);
    }

    static void DescribeWiring(reflect::Type& type) {
        type.kind = reflect::Kind::Wiring;
        type.item = [](void* signal, size_t) -> void* {
            return &static_cast<Signal*>(signal)->wired;
        };
        type.assign = [](void* to, const void* from) {
            static_cast<Signal*>(to)->wired = static_cast<const Signal*>(from)->wired;
        };
    }
};

}  // namespace engine
