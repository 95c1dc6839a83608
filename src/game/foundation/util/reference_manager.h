#pragma once

#include "engine/scene/objects.h"
#include "game/prelude.h"

namespace game {

/// Finds the scene's one component of a type, active or not, and remembers it while it lives.
class ReferenceManager {
public:
    template <class T>
    static Ref<T> Get() {
        static Ref<T> cached;
        if (!cached) cached = FindByType<T>(Inactive::Include);
        return cached;
    }
};

}  // namespace game
