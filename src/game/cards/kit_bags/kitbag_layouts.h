#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/cards/records/kit_bag_records.h"

namespace game {

/// How one kind of kit bag looks.
struct KitbagLook {
    /// Names its three pictures below UI/ORVA_Kitbag.
    std::string art;
    /// Of the light around it.
    Color glow;

    /// The art of the configured bag with that server id.
    static std::string ArtOf(std::string_view serverId);

    Asset<Sprite> Closed() const { return Asset<Sprite>::Find("UI/ORVA_Kitbag/Closed/" + art); }
    Asset<Sprite> Opened() const { return Asset<Sprite>::Find("UI/ORVA_Kitbag/Opened/" + art); }
    Asset<Sprite> Label() const { return Asset<Sprite>::Find("UI/ORVA_Kitbag/label_" + art); }

    REFLECT(KitbagLook, art, glow);
};

/// The art that the kit-bag screens share: the prefab Cards/Looks/Kitbags.
class KitbagLayouts : public Behaviour {
public:
    /// The bags of the slots, Rookie to Legend.
    std::array<KitbagLook, 4> slotBags;
    KitbagLook freeKitBag;

    /// Red light for art that has no entry.
    KitbagLook Tradeable(const std::string& art) const;
    /// The holder of a slot in that state, or of an empty one.
    Asset<Sprite> Holder(std::optional<KitbagUnlockStatus> status) const;

private:
    std::vector<KitbagLook> tradeableBags;
    Asset<Sprite> sprite_freeSlot, sprite_lockedSlot, sprite_InProgress, sprite_unlockedSlot;

    REFLECT(KitbagLayouts, slotBags, freeKitBag, tradeableBags, sprite_freeSlot, sprite_lockedSlot,
            sprite_InProgress, sprite_unlockedSlot);
};

}  // namespace game
