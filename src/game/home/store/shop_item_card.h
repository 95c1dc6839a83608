#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/home/store/shop_records.h"
#include "game/session/net/api_response.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

class NonNftKitbagPlayerCard;

/// What the store's two kinds of card share: the picture of an item, and claiming it.
class ShopItemCard : public Behaviour {
public:
    void ClaimItem();

protected:
    /// Shows the item's cricketer, or else its reward's picture. Returns whether it is the former.
    bool ShowPrize(bool isCard);
    void ShowPicture(const Asset<Sprite>& picture);
    /// Books a claim in the wallet, after its reveal.
    virtual void UpdateNonvrdRewardAmount(const ShopItemsResponse& reward) = 0;

    ShopItemsResponse responseData;

private:
    void ShopDataCallBack(const APIResponse& response, const ShopItemsResponse& item);

    Ref<ui::Image> rewardImage;
    Ref<NonNftKitbagPlayerCard> nonNFTPlayercard;

    REFLECT(ShopItemCard, rewardImage, nonNFTPlayercard, ClaimItem);
};

}  // namespace game
