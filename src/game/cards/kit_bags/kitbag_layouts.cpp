/*
 * Finds the art, glow and slot holder that kit-bag screens draw, with a fallback where a lookup
 * fails.
 */
#include "game/cards/kit_bags/kitbag_layouts.h"

#include "game/foundation/util/find.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(KitbagLayouts);

std::string KitbagLook::ArtOf(std::string_view serverId) {
    const auto bag = DataBankManager::Instance()->Get_Kitbag(serverId);
    // An unknown server id falls back to this art name, so callers always get one.
    return bag ? bag->kitId : "pk1-Vrd";
}

KitbagLook KitbagLayouts::Tradeable(const std::string& art) const {
    return FindBy(tradeableBags, &KitbagLook::art, art).value_or(KitbagLook{art, {1, 0, 0, 1}});
}

Asset<Sprite> KitbagLayouts::Holder(std::optional<KitbagUnlockStatus> status) const {
    // No status means an empty slot. Any status other than Ready or InProgress gets the locked
    // holder.
    if (!status) return sprite_freeSlot;
    if (status == KitbagUnlockStatus::Ready) return sprite_unlockedSlot;
    return status == KitbagUnlockStatus::InProgress ? sprite_InProgress : sprite_lockedSlot;
}

}  // namespace game
