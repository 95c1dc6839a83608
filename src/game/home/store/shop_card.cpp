/*
 * Fills a pooled store card for its section and layout, and books both sides of a purchase in the
 * wallet. Cards are reused across sections, so SetCardData sets each property that differs between
 * them.
 */
#include "game/home/store/shop_card.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/cards/widgets/non_nft_kitbag_player_card.h"
#include "game/home/pictures/image_in_tmp_helper.h"
#include "game/home/rewards/claims.h"

namespace game {

namespace {

/// A grid gives its cards a size of its own.
constexpr Vec2 kRowSize{426, 763};
constexpr float kRowTitleSize = 72, kRowQuantitySize = 70, kGridTextSize = 55;
/// In the labels' sheet of pictures.
constexpr int kCoinSprite = 2, kGemSprite = 3;

}  // namespace

REGISTER(ShopCard);

void ShopCard::SetCardData(ShopCategory category, const ShopItemsResponse& response,
                           const Asset<Sprite>& bgSprite, ShopLayout layout, int position) {
    responseData = response;
    const bool isCard = category == ShopCategory::Cards, isGems = category == ShopCategory::Gems;
    const bool inGrid = layout == ShopLayout::GridLayoutCards;
    // Undoes the size that a grid may have given this card in an earlier use.
    ui::Rect::Of(this)->SetSize(kRowSize);
    _bgImage->SetSprite(bgSprite);
    _cardTitle->SetText(isCard ? response.rewardId.name : response.name);
    _cardTitle->size = inGrid ? kGridTextSize : kRowTitleSize;

    const bool showsCricketer = ShowPrize(isCard);
    // Must come after ShowPrize, which has just set the reward's general picture; a gem pack
    // replaces it with the one for its position.
    if (isGems) ShowPicture(claims::Pictures().GetSprite_Gem(position));
    // The cricketer's card is given the quantity itself, so the label is left blank beside it.
    _rewardQuantityTxt->SetText(showsCricketer ? "" : std::to_string(response.rewardQuantity));
    _rewardQuantityTxt->SetColor(isGems ? gemColor : coinColor);
    _rewardQuantityTxt->size = inGrid ? kGridTextSize : kRowQuantitySize;

    // Any payable type other than coins is shown with the gem sprite.
    const bool costsCoins =
        Reward::Get_RewardType(response.payableType.uniqueName) == NonvrdRewardType::Coin;
    _payableQuantityTxt->UpdateSpriteIndex(costsCoins ? kCoinSprite : kGemSprite);
    _payableQuantityTxt->SetText(std::to_string(response.payableQuantity));
    claimBtn->SetActive(!isGems);
    notForSale->SetActive(isGems);
}

// Two bookings for one claim: 500 coins bought for 20 gems book +500 coins and -20 gems.
void ShopCard::UpdateNonvrdRewardAmount(const ShopItemsResponse& reward) {
    claims::Book(reward.rewardId.uniqueName, reward.rewardQuantity);
    claims::Book(reward.payableType.uniqueName, -reward.payableQuantity);
}

}  // namespace game
