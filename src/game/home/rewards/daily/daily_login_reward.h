/*
 * Declares the cell that shows one day of the reward run, with a hook through which a derived tile
 * picks another background.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/home/rewards/daily/daily_login_records.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// The cell of one day.
class DailyLoginReward : public Behaviour {
public:
    // Sets every part anew, so a cell may be filled again with another day.
    void SetDailyLoginRewardUI(const DailyLoginRewardData& data);

    /// "100 COINS", or " RARE CARDS" without a count.
    static std::string SetRewardText(std::string_view rewardType, int rewardCount);

protected:
    // Called on each fill; an override sees the whole record, not just the state.
    virtual Asset<Sprite> Background(const DailyLoginRewardData& data) const;

private:
    Ref<ui::Image> img_Bg, img_RewardIcon;
    Ref<ui::Label> text_DayCount, text_RewardMessage;
    // Switched on and off as whole nodes, never both on.
    Ref<Node> img_Claimed, img_Expired;
    Asset<Sprite> sprite_lockedBg, sprite_unlockedBg, sprite_claimedBg, sprite_expiredBg;

    REFLECT(DailyLoginReward, img_Bg, img_RewardIcon, text_DayCount, text_RewardMessage,
            img_Claimed, img_Expired, sprite_lockedBg, sprite_unlockedBg, sprite_claimedBg,
            sprite_expiredBg);
};

}  // namespace game
