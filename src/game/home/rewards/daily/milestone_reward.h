#pragma once

#include "game/home/rewards/daily/daily_login_reward.h"

namespace game {

/// The larger tile of a day that ends a week. Its colour tells the week.
class MilestoneReward : public DailyLoginReward {
public:
    static constexpr int kDaysApart = 7;

private:
    Asset<Sprite> Background(const DailyLoginRewardData& data) const override;

    /// Of days 7, 14 and so on. The first also stands for any other day.
    std::vector<Asset<Sprite>> weekSprites;

    REFLECT_DERIVED(MilestoneReward, DailyLoginReward, weekSprites);
};

}  // namespace game
