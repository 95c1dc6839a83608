#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The base of a behaviour of which there is one: `class PanelManager : public
/// Singleton<PanelManager>`. A second one destroys its node when it wakes.
template <class T>
class Singleton : public Behaviour {
public:
    /// The one that woke, or else the scene's, or else a new one.
    static Ref<T> Instance() {
        if (!instance) instance = FindByType<T>();
        if (!instance)
            instance = Node::Create(std::string(registry::Get(typeid(T)).name))->template Add<T>();
        return instance;
    }

protected:
    /// A class with an `Awake` of its own starts it with this. False for a duplicate.
    bool BecomeInstance() {
        T* self = static_cast<T*>(this);
        if (instance && instance.Get() != self) {
            Destroy(node);
            return false;
        }
        instance = self;
        return true;
    }

private:
    void Awake() override { BecomeInstance(); }

    static inline Ref<T> instance;
};

}  // namespace game
