/*
 * Picks a milestone's background by its week alone, so claimed and missed tiles keep their colour.
 */
#include "game/home/rewards/daily/milestone_reward.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(MilestoneReward);

Asset<Sprite> MilestoneReward::Background(const DailyLoginRewardData& data) const {
    // Day 21 gives 21 / 7 - 1 = 2, the third sprite.
    const int week = data.day / kDaysApart - 1;
    return weekSprites.at(week >= 0 && week < std::ssize(weekSprites) ? week : 0);
}

}  // namespace game
