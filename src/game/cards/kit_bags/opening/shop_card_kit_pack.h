#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/store/shop_records.h"

namespace game {

/// The coins or gems of a free kit pack, as a card: the prefab Cards/MoneyCard.
class ShopCardKitPack : public Behaviour {
public:
    /// Also adds them to the wallet. Any other reward changes nothing.
    void ShowKitPackCard(const ShopItemsResponse& item);

private:
    Ref<ui::Image> itemIcon;
    Ref<ui::Label> rewardTxt;
    Asset<Sprite> coinIcon, gemIcon;

    REFLECT(ShopCardKitPack, itemIcon, rewardTxt, coinIcon, gemIcon);
};

}  // namespace game
