#pragma once

#include "engine/core/date_time.h"
#include "game/home/store/shop_item_card.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

/// A free offer of the store: it counts down, and can then be opened.
class FreeShopCard : public ShopItemCard {
public:
    /// An empty `timerResponse` means that it can be claimed now.
    void SetFreeShopData(const ShopItemsResponse& response, std::string_view timerResponse);

private:
    void UpdateNonvrdRewardAmount(const ShopItemsResponse& reward) override;
    Routine RefreshTimerUI(DateTime localUnlockTime);

    Ref<ui::Label> text_Time, rewardTxt;
    Ref<ui::Button> open_Btn;
    /// Holds the countdown.
    Ref<Node> waiting;
    /// In place of the reward, during the countdown.
    Asset<Sprite> defaultRewardImg;

    RoutineHandle timer;

    REFLECT_DERIVED(FreeShopCard, ShopItemCard, text_Time, rewardTxt, open_Btn, waiting,
                    defaultRewardImg);
};

}  // namespace game
