/*
 * Hands out daily rewards, mission rewards and spins of the wheel, and reports which of them are
 * waiting. Daily rewards work on whole day numbers, and the helpers for them share one rule for a
 * clock that went back, so listing, claiming and badges agree. Missions are read through
 * MissionsOf for the current time. The claiming handlers check first, then record the claim or the
 * next allowed time, and only then give the reward through ClaimReward.
 */
#include <fmt/format.h>

#include "server/api/routes.h"
#include "server/api/views.h"

namespace server {
namespace {

constexpr int kMilestoneDays = 7;

/// The run of daily rewards begins on the day the account was made, and then repeats.
int DayOfRun(const Call& call, int day) {
    // A day before the account was made counts as age 0, which keeps the index from going
    // negative. With 7 rewards and an account made on day 100, day 109 has age 9 and gives index
    // 2, the third reward. The list of rewards must not be empty, as its size is the divisor.
    const int age = std::max(0, day - DayOf(call.User().createdAt));
    return age % static_cast<int>(call.rules.economy.dailyRewards.size());
}

bool WasClaimedOn(const Call& call, int day) {
    return std::ranges::count(call.User().rewardDays, day) > 0;
}

/// The latest day whose reward was claimed; before the first claim, the day before today.
int LastRewardDay(const Call& call) {
    const std::vector<int>& claimed = call.User().rewardDays;
    // With no claims yet, yesterday stands in as the last day, so a new account finds today's
    // reward ready.
    return claimed.empty() ? DayOf(call.now) - 1 : std::ranges::max(claimed);
}

/// One reward a calendar day, whatever the clock did between: a clock that went back finds
/// today at or before the day of the last claim, and waits for the day after it. Until then the
/// run stands where that claim left it.
int RunsOnDay(const Call& call) {
    // If the last claim was on day 105 and the clock now says 103, the result is 105, and the next
    // reward comes on day 106.
    return std::max(DayOf(call.now), LastRewardDay(call));
}

bool RewardIsReady(const Call& call) {
    return DayOf(call.now) > LastRewardDay(call);
}

/// The midnight that opens the next reward.
DateTime NextRewardDayAt(const Call& call) {
    return {(RunsOnDay(call) + 1) * kDayMs};
}

// Shows the current run from its first day to its last, whether or not the day's reward has been
// claimed.
json::Value ListDailyRewards(Call& call) {
    const int day = RunsOnDay(call);
    const int today = DayOfRun(call, day);
    json::Array days;
    for (int index = 0; const Reward& reward : call.rules.economy.dailyRewards) {
        // The run began on day - today. On day 109 with index 2 that is day 107, so the entries
        // stand for days 107, 108, 109 and so on.
        const bool claimed = WasClaimedOn(call, day - today + index);
        // Expired means passed over: an earlier day of this run without a claim. Today and later
        // days are never expired. Every seventh entry is a milestone.
        days.push_back(json::Object{{"day", index + 1},
                                    {"rewardId", RewardView(reward.kind)},
                                    {"rewardCount", reward.amount},
                                    {"isToday", index == today},
                                    {"isClaimed", claimed},
                                    {"isExpired", index < today && !claimed},
                                    {"isMilestone", (index + 1) % kMilestoneDays == 0}});
        ++index;
    }
    return json::Object{{"responseData", std::move(days)},
                        {"nextUnlocksAt", NextRewardDayAt(call).ToString()}};
}

json::Value ClaimDailyReward(Call& call) {
    const int day = DayOf(call.now);
    // The two checks differ only in their message. This one catches a second claim on the same
    // day; the next one catches a clock that stands before the last claim, and names the day to
    // wait for.
    Require(day != LastRewardDay(call), "You have already claimed today's reward.");
    Require(RewardIsReady(call), fmt::format("Your next daily reward comes on {}.",
                                             NextRewardDayAt(call).Format("d MMMM yyyy")));
    // Past the checks above, day is later than the last claim, so this is the same place in the
    // run that ListDailyRewards marks as today.
    const int today = DayOfRun(call, day);
    std::vector<int>& claimed = call.User().rewardDays;
    // Drops claims from before the current run, which the listing no longer asks about. On day 109
    // with index 2, days before 107 go. The list cannot end up empty, because today is added next.
    std::erase_if(claimed, [&](int earlier) { return earlier < day - today; });
    claimed.push_back(day);
    return ClaimReward(call, call.rules.economy.dailyRewards[today]);
}

// Capped at the target, so 5 steps towards a target of 3 count as 3. That lets the other functions
// test for completion with a plain equality. A task without any progress counts as 0.
int Progress(const Call& call, const Economy::Mission& mission) {
    const auto& progress = MissionsOf(call.User(), call.now).progress;
    const auto found = progress.find(mission.task);
    return found == progress.end() ? 0 : std::min(found->second, mission.target);
}

bool IsClaimed(const Call& call, const Economy::Mission& mission) {
    return std::ranges::count(MissionsOf(call.User(), call.now).claimed, mission.id) > 0;
}

bool IsClaimable(const Call& call, const Economy::Mission& mission) {
    return Progress(call, mission) == mission.target && !IsClaimed(call, mission);
}

json::Value ListMissions(Call& call) {
    json::Array missions;
    for (const Economy::Mission& mission : call.rules.economy.missions) {
        missions.push_back(json::Object{
            {"objectiveId", mission.id},
            {"description", mission.text},
            {"image", call.Picture("rewards/mission")},
            {"taskId", json::Object{{"_id", mission.task}, {"uniqueName", mission.task}}},
            {"taskCount", mission.target},
            {"untilScored", Progress(call, mission)},
            {"isAchieved", Progress(call, mission) == mission.target},
            {"isClaimed", IsClaimed(call, mission)},
            {"rewardId", RewardView(mission.reward.kind)},
            {"rewardCount", mission.reward.amount},
        });
    }
    return json::Object{{"responseData", std::move(missions)},
                        {"expiresAt", NextMidnight(call.now).ToString()}};
}

json::Value ClaimMission(Call& call) {
    const auto& missions = call.rules.economy.missions;
    const auto mission = std::ranges::find(missions, call.ids[0], &Economy::Mission::id);
    // The order matters: the iterator may be dereferenced only after the test against end(). An
    // unknown id, an unfinished mission and one already claimed all give the same message.
    Require(mission != missions.end() && IsClaimable(call, *mission),
            "This mission has no reward to claim.");
    // Recorded before the reward is given, so a second request fails in IsClaimable.
    MissionsOf(call.User(), call.now).claimed.push_back(mission->id);
    return ClaimReward(call, mission->reward);
}

/// The client caches a slot's picture under its id, so the id tells the kind.
std::string SpinSlotId(const Call& call, int index) {
    const RewardKind kind = call.rules.economy.spinSlots[index].reward.kind;
    // Listing and spinning both build the id here, so the selectedId of a spin matches one of the
    // listed slots.
    return fmt::format("spin-{}-{}", index, engine::enums::Name(kind));
}

json::Value ListSpinSlots(Call& call) {
    json::Array slots;
    for (int index = 0; const auto& [weight, reward] : call.rules.economy.spinSlots) {
        slots.push_back(json::Object{{"_id", SpinSlotId(call, index++)},
                                     {"rewardId", RewardView(reward.kind)},
                                     {"rewardAmount", reward.amount},
                                     {"image", RewardPicture(call, reward.kind)}});
    }
    const bool ready = call.now >= call.User().nextSpin;
    // Spinleft is 1 or 0, and nextClaim is present only while the user has to wait.
    json::Value wheel = json::Object{{"spinList", std::move(slots)}, {"Spinleft", int{ready}}};
    if (!ready) wheel.Set("nextClaim", call.User().nextSpin.ToString());
    return wheel;
}

json::Value Spin(Call& call) {
    const Economy& economy = call.rules.economy;
    Require(call.now >= call.User().nextSpin, "Your next spin is not ready yet.");
    // The wait starts at this spin and not at the time the spin became ready.
    call.User().nextSpin = call.now.AddHours(economy.spinEveryHours);

    std::vector<int> weights;
    // The weights keep the order of the slots, so the index drawn from them is also the index of
    // the slot.
    for (const Economy::SpinSlot& slot : economy.spinSlots) weights.push_back(slot.weight);
    const int index = DrawWeighted(weights, call.random);
    // Spin adds its own two fields to the answer that ClaimReward built.
    json::Value answer = ClaimReward(call, economy.spinSlots[index].reward);
    answer.Set("selectedId", SpinSlotId(call, index));
    answer.Set("nextClaimTime", call.User().nextSpin.ToString());
    return answer;
}

json::Value GetBadges(Call& call) {
    const Account& user = call.User();
    // Gives the time while it still lies ahead and an empty text once it has come, including the
    // exact moment.
    const auto unlessPast = [&](DateTime time) { return time > call.now ? time.ToString() : ""; };
    const bool rewardWaits = RewardIsReady(call);
    const std::string midnight = NextMidnight(call.now).ToString();
    // The notifications entry is the number of unread messages, not a yes or no. The two reward
    // entries complement each other: either a reward waits and the time is empty, or none waits
    // and the time of the next is given.
    return json::Object{
        {"isPendingNotifications", std::ranges::count(user.inbox, false, &Notification::read)},
        {"isPendingMissions",
         std::ranges::any_of(call.rules.economy.missions,
                             [&](const auto& mission) { return IsClaimable(call, mission); })},
        {"isPendingDailyObjectives", midnight},
        {"isPendingRewards", rewardWaits},
        {"isPendingContinousRewards", rewardWaits ? "" : NextRewardDayAt(call).ToString()},
        {"isPendingSpin", call.now >= user.nextSpin},
        {"isPendingClaimedSpin", unlessPast(user.nextSpin)},
        {"isPendingFreeKitBag", unlessPast(user.nextFreePack)},
        {"banners", json::Array{}},
    };
}

}  // namespace

Routes RewardRoutes() {
    return {
        {"GET", "v2/nonvrd/user/indicator", GetBadges},
        {"GET", "v2/nonvrd/user/continous/rewardlist", ListDailyRewards},
        {"GET", "v2/nonvrd/user/continous/rewardlist/claim", ClaimDailyReward},
        {"GET", "v2/nonvrd/user/dailyObjectives", ListMissions},
        {"GET", "v2/nonvrd/user/objectiveReward/*/claim", ClaimMission},
        {"GET", "v2/nonvrd/spinwheel/list", ListSpinSlots},
        {"GET", "v2/nonvrd/spinwheel/claim", Spin},
    };
}

}  // namespace server
