#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"

namespace engine {

/// Anything that a `Ref` can point at. Objects belong to the main thread.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return generations[slot] == generation; }

protected:
    Object();
    /// From now on every reference tests false; the memory may stay until the frame's end.
    void MarkDead();

private:
    template <class>
    friend class Ref;

    /// Never freed: references in static storage may be tested while the program exits.
    static uint32_t* generations;
    uint32_t slot, generation;
};

[[noreturn]] void ThrowDeadReference(std::string_view typeName, bool wasSet);

/// A pointer that tests false once its object is gone, and throws when it is used then.
/// Made from a plain pointer (`Ref self = this;`); `T` may be incomplete where it is only held.
template <class T>
class Ref {
public:
    using Target = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object) {
        if (!object) return;
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>) {
            base = object;
        } else {
            base = &dynamic_cast<const Object&>(*object);  // An interface.
        }
        slot = base->slot;
        generation = base->generation;
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other)
        : pointer(other.Get()), slot(other.slot), generation(other.generation) {}

    /// Null when unset or gone.
    T* Get() const {
        return pointer && Object::generations[slot] == generation ? pointer : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (T* object = Get()) [[likely]]
            return object;
        ThrowDeadReference(TypeName<T>(), pointer != nullptr);
    }
    T& operator*() const { return *operator->(); }
    /// Unset when the object is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Everything that is gone equals null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    uint32_t slot = 0, generation = 0;
};

/// A reflected reference that a scene need not wire. The scene check insists on all others.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    constexpr OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// Wraps a member function or a lambda so that it does nothing once `owner` is gone. This is how a
/// callback that may outlive its object uses `this`:
/// `server.Find(WhileAlive(this, [this](Reply reply) { Show(reply); }))`.
template <class T, class Callback>
auto WhileAlive(T* owner, Callback callback) {
    return [self = Ref<T>(owner),
            callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
        if (!self) return;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            (self.Get()->*callback)(std::forward<Args>(args)...);
        } else {
            callback(std::forward<Args>(args)...);
        }
    };
}

}  // namespace engine
