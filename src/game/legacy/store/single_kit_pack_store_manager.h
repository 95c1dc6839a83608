#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

/// A kit bag of the single-player store: its picture, what it holds and its cash price.
class SingleKitPackStoreManager : public Behaviour {
public:
    /// From the kit bags authored in the game: a panel for each card grade that it holds.
    void SetUp(Asset<Sprite> mainSprite, std::string title, int index, std::string kitId);
    /// From the server's kit bags, with its price before and after the discount.
    void SetUp(Asset<Sprite> mainSprite, std::string title, int index, std::string kitId,
               int orignalPrice, int finalePrice);
    /// The price is shown as it is set: nothing to do.
    void SetUpKitCash() {}
    void BuyPressed();
    /// Offers have no timer.
    void timerForOffers(const std::string& /*offerEndDate*/) {}

    const std::string& KitId() const { return myKitId; }

    /// The three kit slots' cash prices, and what they cost before the discount.
    int SK_Cash = 250, UK_Cash = 850, VK_Cash = 1950;
    int SK_BaseCash = 0, UK_BaseCash = 0, VK_BaseCash = 0;

private:
    void Present(Asset<Sprite> mainSprite, std::string title, int index, std::string kitId);

    Ref<ui::Image> mainImage;
    Ref<ui::Label> titleText, txt_CommonCards, txt_RareCards, totalCards;
    OptionalRef<ui::Label> cashPriceText, realMoneyPriceTextOldPrice;
    Ref<Node> objCashButton, obj_OfferValue, obj_TimerValue;
    Ref<ui::Label> txt_OfferValue, txt_TimerValue;
    /// One to a card grade, each with its count as its first child.
    std::vector<Ref<Node>> cardGradePanels;

    int myIndex = 0, finalePrice = 0;
    std::string myKitId;

    REFLECT(SingleKitPackStoreManager, mainImage, titleText, txt_CommonCards, txt_RareCards,
            totalCards, cashPriceText, realMoneyPriceTextOldPrice, objCashButton, obj_OfferValue,
            obj_TimerValue, txt_OfferValue, txt_TimerValue, cardGradePanels, SK_Cash, UK_Cash,
            VK_Cash, SK_BaseCash, UK_BaseCash, VK_BaseCash, BuyPressed);
};

}  // namespace game
