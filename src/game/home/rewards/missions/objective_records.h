/*
 * Holds the records that ObjectivePanel reads from the server's reply and hands to the cards.
 */
#pragma once

#include <string>
#include <vector>

#include "game/home/rewards/reveal/reward.h"

namespace game {

/// One of today's missions.
struct ObjectiveData {
    // An empty image means that no download is started.
    std::string objectiveId, description, image;
    RewardId rewardId;
    int rewardCount = 0;
    int untilScored = 0, taskCount = 0;  ///< The progress, and its target.
    bool isAchieved = false, isClaimed = false;

    REFLECT(ObjectiveData, objectiveId, description, image, rewardId, rewardCount, untilScored,
            taskCount, isAchieved, isClaimed);
};

// The expiry stays text here and is parsed only if there are missions.
struct ObjectiveResponseData {
    std::vector<ObjectiveData> responseData;
    std::string expiresAt;

    REFLECT(ObjectiveResponseData, responseData, expiresAt);
};

}  // namespace game
