/*
 * Indexes the authored kit bags by id on Awake and looks them up from there.
 */
#include "game/cards/kit_bags/kit_bag_bank.h"

namespace game {

REGISTER(KitBagBank);
REGISTER(KitBagOpeningManager);

void KitBagBank::Awake() {
    // emplace leaves an existing entry alone, so a repeated id is ignored.
    for (const KitBagCreator& creator : kitBags)
        kitBagDict.emplace(creator.kitBag.kitId, creator.kitBag);
    instance = this;
}

std::optional<KitBag> KitBagBank::KitBagWithId(const std::string& kitId) const {
    const auto found = kitBagDict.find(kitId);
    return found == kitBagDict.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace game
