#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/objects.h"
#include "game/prelude.h"

namespace game {

/// Keeps idle nodes or components for reuse.
template <class T>
class SimplePool {
public:
    using Create = std::function<Ref<T>(Ref<T> blueprint)>;
    using Hook = std::function<void(Ref<T> item)>;

    /// Makes an item; without it the blueprint is cloned.
    Create CreateFunction;
    Hook OnPush, OnPop;
    Ref<T> Blueprint;

    explicit SimplePool(Create create = {}, Hook onPush = {}, Hook onPop = {})
        : CreateFunction(std::move(create)), OnPush(std::move(onPush)), OnPop(std::move(onPop)) {}

    bool Populate(int count) { return Populate(Blueprint, count); }
    /// False if not even one item could be made.
    bool Populate(Ref<T> blueprint, int count) {
        for (int i = 0; i < count; ++i) {
            const Ref<T> item = NewObject(blueprint);
            if (!item && i == 0) return false;
            Push(item);
        }
        return true;
    }

    /// The item pushed last that still lives, or else a new one.
    Ref<T> Pop() {
        Ref<T> item;
        while (!item && !pool.empty()) {
            item = pool.back();
            pool.pop_back();
        }
        if (!item) item = NewObject(Blueprint);
        if (OnPop) OnPop(item);
        return item;
    }

    void Push(Ref<T> item) {
        if (!item) return;
        if (OnPush) OnPush(item);
        pool.push_back(item);
    }

    /// Items that are handed out are not touched.
    void Clear(bool destroyObjects) {
        if (destroyObjects) {
            for (const Ref<T>& item : pool) Destroy(item);
        }
        pool.clear();
    }

    Ref<T> NewObject(Ref<T> blueprint) const {
        if (CreateFunction) return CreateFunction(blueprint);
        return blueprint ? Instantiate(blueprint) : Ref<T>();
    }

private:
    std::vector<Ref<T>> pool;
};

/// Pools by name, apart for each type of item. The empty name is the type's default pool.
class SimplePoolHelper {
public:
    template <class T>
    static SimplePool<T>& GetPool(const std::string& poolName = {}) {
        static std::map<std::string, SimplePool<T>> pools;
        return pools.try_emplace(poolName).first->second;
    }
    template <class T>
    static void Pool(Ref<T> item, const std::string& poolName = {}) {
        GetPool<T>(poolName).Push(item);
    }
    template <class T>
    static Ref<T> Pop(const std::string& poolName = {}) {
        return GetPool<T>(poolName).Pop();
    }
};

}  // namespace game
