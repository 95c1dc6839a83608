#pragma once

#include <map>

#include "engine/scene/behaviour.h"
#include "game/cards/records/kit_bag.h"

namespace game {

/// The kit bags that are authored in content. Of two with one id, the first counts.
class KitBagBank : public Behaviour {
public:
    static Ref<KitBagBank> Instance() { return instance; }
    std::optional<KitBag> KitBagWithId(const std::string& kitId) const;

private:
    void Awake() override;

    static inline Ref<KitBagBank> instance;

    std::vector<KitBagCreator> kitBags;
    std::map<std::string, KitBag> kitBagDict;

    REFLECT(KitBagBank, kitBags);
};

/// Holds a catalogue and a result for the screens that reveal a kit bag.
class KitBagOpeningManager : public Behaviour {
public:
    Ref<KitBagBank> kitBagBank;
    KitBagOpeningResult kitBagResult;

    /// Always none: only the server opens kit bags.
    static std::optional<KitBagOpeningResult> OpenKitBag(std::string_view /*kitId*/) {
        return std::nullopt;
    }

    REFLECT(KitBagOpeningManager, kitBagBank, kitBagResult);
};

}  // namespace game
