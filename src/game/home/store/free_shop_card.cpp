/*
 * Fills a free offer's card either as ready to open or as waiting, with a countdown that asks the
 * store for its offers again when it ends.
 */
#include "game/home/store/free_shop_card.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/widgets/non_nft_kitbag_player_card.h"
#include "game/home/rewards/claims.h"
#include "game/home/store/store_panel.h"
#include "game/home/timers/countdown.h"

namespace game {

REGISTER(FreeShopCard);

void FreeShopCard::SetFreeShopData(const ShopItemsResponse& response,
                                   std::string_view timerResponse) {
    responseData = response;
    // The card is filled again at each reload, and an older countdown would go on writing to the
    // same label.
    timer.Stop();
    const auto unlockTime = DateTime::Parse(timerResponse);
    // A time that is empty or cannot be parsed gives no value and counts as ready, so the
    // dereference below is reached only with a real time.
    const bool isReady = !unlockTime || *unlockTime <= countdown::ServerNow();
    waiting->SetActive(!isReady);
    rewardTxt->SetActive(isReady);
    open_Btn->SetActive(isReady);
    open_Btn->SetInteractable(true);
    if (isReady) {
        const bool showsCricketer = ShowPrize(response.category == "CARDS");
        rewardTxt->SetText(showsCricketer ? "" : std::to_string(response.rewardQuantity));
    } else {
        ShowPicture(defaultRewardImg);
        timer = StartRoutine(RefreshTimerUI(*unlockTime));
    }
}

Routine FreeShopCard::RefreshTimerUI(DateTime localUnlockTime) {
    co_await countdown::Run(text_Time, localUnlockTime);
    StorePanel::Instance->ReloadOffers();
}

void FreeShopCard::UpdateNonvrdRewardAmount(const ShopItemsResponse& reward) {
    claims::Book(reward.rewardId.uniqueName, reward.rewardQuantity);
    // Stays disabled until the reloaded offers fill the card again, which keeps one offer from
    // being opened twice.
    open_Btn->SetInteractable(false);
    StorePanel::Instance->ReloadOffers();
}

}  // namespace game
