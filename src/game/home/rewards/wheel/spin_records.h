#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/home/rewards/reveal/reward.h"

namespace game {

/// One slot of the wheel.
struct SpinListResponse {
    std::string _id;
    RewardId rewardId;
    int rewardAmount = 0;
    std::string image;

    REFLECT(SpinListResponse, _id, rewardId, rewardAmount, image);
};

struct SpinResponse {
    std::vector<SpinListResponse> spinList;
    int Spinleft = 0;
    /// Without it there is one spin, whatever `Spinleft` says.
    std::optional<std::string> nextClaim;

    REFLECT(SpinResponse, spinList, Spinleft, nextClaim);
};

struct SpinClaimResponse {
    std::string selectedId, nextClaimTime;
    std::optional<CardDetails> cardDetails;

    REFLECT(SpinClaimResponse, selectedId, nextClaimTime, cardDetails);
};

}  // namespace game
