/*
 * Fills one day's cell from its record: the day's title, the reward's picture and text, the
 * background and the two state marks. SetDailyLoginRewardUI drives it all and asks the virtual
 * Background for the backdrop, so a derived tile changes only that. The cell keeps no copy of the
 * record, so a changed day must be passed in again.
 */
#include "game/home/rewards/daily/daily_login_reward.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/rewards/claims.h"

namespace game {

REGISTER(DailyLoginReward);

void DailyLoginReward::SetDailyLoginRewardUI(const DailyLoginRewardData& data) {
    text_DayCount->SetText(fmt::format("DAY {}", data.day));
    img_RewardIcon->SetSprite(claims::Pictures().GetSprite(data.rewardId.uniqueName));
    text_RewardMessage->SetText(SetRewardText(data.rewardId.uniqueName, data.rewardCount));
    img_Bg->SetSprite(Background(data));
    img_Expired->SetActive(data.isExpired);
    // A missed day shows only the expired mark, even if it is also flagged as claimed.
    img_Claimed->SetActive(data.isClaimed && !data.isExpired);
}

// The order of the tests settles days with several flags: expired beats claimed, and claimed beats
// today.
Asset<Sprite> DailyLoginReward::Background(const DailyLoginRewardData& data) const {
    if (data.isExpired) return sprite_expiredBg;
    if (data.isClaimed) return sprite_claimedBg;
    return data.isToday ? sprite_unlockedBg : sprite_lockedBg;
}

std::string DailyLoginReward::SetRewardText(std::string_view rewardType, int rewardCount) {
    switch (Reward::Get_RewardType(rewardType)) {
        case NonvrdRewardType::Coin: return fmt::format("{} COINS", rewardCount);
        case NonvrdRewardType::Gem: return fmt::format("{} GEMS", rewardCount);
        case NonvrdRewardType::Power2X: return std::to_string(rewardCount);
        case NonvrdRewardType::PlayerCard: break;
    }
    // Only cards get here. "playerany" becomes "ANY" and is shown as "RANDOM", so with a count of
    // 3 the text is " RANDOM CARDS".
    const std::string grade = text::Replace(text::Upper(rewardType), "PLAYER", "");
    return fmt::format(" {} CARD{}", grade == "ANY" ? "RANDOM" : grade, rewardCount > 1 ? "S" : "");
}

}  // namespace game
