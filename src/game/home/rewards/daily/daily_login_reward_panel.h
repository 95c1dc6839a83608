#pragma once

#include "game/home/rewards/daily/daily_login_records.h"
#include "game/home/rewards/timed_list_panel.h"

namespace game {

class DailyLoginReward;
class MilestoneReward;

/// The run of daily rewards: today's can be claimed, and then the next one is counted down to.
class DailyLoginRewardPanel : public TimedListPanel {
public:
    static constexpr int MAX_REWARDCOUNT = 28;

    void ClaimReward();

private:
    void Awake() override {
        TimedListPanel::Awake();
        CreateDailyLoginRewards();
    }
    void RequestList(ReplyCallback callback) override;
    std::optional<DateTime> ShowList(const APIResponse& reply) override;
    void CreateDailyLoginRewards();
    void OnClaim(const APIResponse& reply, const DailyLoginRewardData& claimed);
    void RefreshRewardList(const DailyLoginRewardData& claimed);

    Ref<Node> noRewardPanel, TimerParent, btn_Claim;
    Ref<DailyLoginReward> dailyLoginReward;
    Ref<MilestoneReward> milestoneReward;
    Ref<Node> dailyRewardParent, milestoneRewardParent;

    /// Those shown, in order.
    std::vector<DailyLoginRewardData> days;

    REFLECT_DERIVED(DailyLoginRewardPanel, TimedListPanel, noRewardPanel, TimerParent, btn_Claim,
                    dailyLoginReward, milestoneReward, dailyRewardParent, milestoneRewardParent,
                    ClaimReward);
};

}  // namespace game
