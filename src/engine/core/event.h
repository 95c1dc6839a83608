#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace engine {

/// A synchronous multicast. Subscribers may come and go while it is raised (those that come are
/// called from the next time on), one that throws does not stop the rest, and one may destroy the
/// event itself. A subscription ends with its owner.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    /// `Add(this, &Hud::Refresh)` or `Add(this, [this] { ... })`.
    template <std::derived_from<Object> Owner, class Callback>
    Id Add(Owner* owner, Callback callback) {
        return Subscribe(owner, WhileAlive(owner, std::move(callback)));
    }
    /// A subscription without an owner; it lasts until it is removed by its id.
    Id Add(Handler handler) { return Subscribe(nullptr, std::move(handler)); }

    void Remove(Id id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    /// Ends every subscription of that owner.
    void Remove(const Object* owner) {
        RemoveIf([owner](const Entry& entry) { return entry.owner.Get() == owner; });
    }
    void RemoveAll() {
        RemoveIf([](const Entry&) { return true; });
    }
    bool HasSubscribers() const { return !entries.empty(); }

    void Raise(Args... args) const {
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed) errors::Guard("event handler", [&] { entry->handler(args...); });
        }
    }

private:
    struct Entry {
        Id id;
        Ref<const Object> owner;
        bool owned;
        Handler handler;
        bool removed = false;
    };

    Id Subscribe(const Object* owner, Handler handler) {
        RemoveIf([](const Entry& entry) { return entry.owned && !entry.owner; });
        entries.push_back(
            std::make_shared<Entry>(Entry{++lastId, owner, owner != nullptr, std::move(handler)}));
        return lastId;
    }
    void RemoveIf(auto matches) {
        std::erase_if(entries, [&](const auto& entry) { return entry->removed = matches(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    Id lastId = 0;
};

}  // namespace engine
