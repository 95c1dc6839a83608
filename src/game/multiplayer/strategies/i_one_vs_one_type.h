#pragma once

namespace game {

/// Marks the kind of a 1-vs-1 room; compare by address.
class IOneVsOneType {
public:
    virtual ~IOneVsOneType() = default;
};

class IPrivate final : public IOneVsOneType {
public:
    static IPrivate& Instance() {
        static IPrivate instance;
        return instance;
    }
};

class IPublic final : public IOneVsOneType {
public:
    static IPublic& Instance() {
        static IPublic instance;
        return instance;
    }
};

}  // namespace game
