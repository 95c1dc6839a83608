#pragma once

#include "game/home/store/shop_item_card.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

class ImageInTMPHelper;

/// A card, a coin pack or a gem pack of the store. Gem packs are only on show.
class ShopCard : public ShopItemCard {
public:
    /// `position` is the item's in its section.
    void SetCardData(ShopCategory category, const ShopItemsResponse& response,
                     const Asset<Sprite>& bgSprite, ShopLayout layout, int position);

private:
    void UpdateNonvrdRewardAmount(const ShopItemsResponse& reward) override;

    Ref<ui::Image> _bgImage;
    Ref<ui::Label> _cardTitle, _rewardQuantityTxt;
    Ref<ImageInTMPHelper> _payableQuantityTxt;
    /// One or the other.
    Ref<Node> claimBtn, notForSale;
    /// Of the quantity.
    Color coinColor, gemColor;

    REFLECT_DERIVED(ShopCard, ShopItemCard, _bgImage, _cardTitle, _rewardQuantityTxt,
                    _payableQuantityTxt, claimBtn, notForSale, coinColor, gemColor);
};

}  // namespace game
