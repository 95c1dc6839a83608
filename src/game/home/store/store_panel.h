#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

enum class ShopCategory { Offers, Cards, Coins, Gems, Free };

/// The store.
class StorePanel : public Behaviour {
public:
    /// The section that it opens on.
    ShopCategory itemId = ShopCategory::Offers;

    /// Chooses the section of the store on that node, if there is one.
    static void SetSection(const Ref<Node>& panel, ShopCategory section) {
        if (panel) panel->Get<StorePanel>()->itemId = section;
    }

    REFLECT(StorePanel);
};

}  // namespace game
