#pragma once

#include <string>
#include <vector>

#include "game/home/rewards/reveal/reward.h"

namespace game {

/// One day of the run of rewards.
struct DailyLoginRewardData {
    int day = 0, rewardCount = 0;
    RewardId rewardId;
    bool isClaimed = false, isToday = false;
    bool isExpired = false;  ///< The day was missed.

    REFLECT(DailyLoginRewardData, day, rewardCount, rewardId, isClaimed, isToday, isExpired);
};

struct DailyLoginRewardResponseData {
    std::vector<DailyLoginRewardData> responseData;
    std::string nextUnlocksAt;

    REFLECT(DailyLoginRewardResponseData, responseData, nextUnlocksAt);
};

}  // namespace game
