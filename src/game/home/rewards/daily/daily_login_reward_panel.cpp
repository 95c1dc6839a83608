/*
 * Shows the run of daily rewards and takes the player through claiming today's. A reply becomes
 * the sorted list `days`, from which both rows of cells, the claim button and the timer are
 * rebuilt. A claim goes from ClaimReward through OnClaim to the reveal, and only when that ends
 * does RefreshRewardList book the reward and redraw.
 */
#include "game/home/rewards/daily/daily_login_reward_panel.h"

#include "engine/ui/label.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/rebuild_rows.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/rewards/claims.h"
#include "game/home/rewards/daily/milestone_reward.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game {

namespace {

// Serves both kinds of cell. The rows are matched to the days by index, so they follow the order
// of `days`.
template <class Cell>
void ShowDays(const Ref<Node>& list, const Ref<Cell>& prefab,
              const std::vector<DailyLoginRewardData>& days) {
    const auto cells = RebuildRows(list, prefab, days.size());
    for (size_t i = 0; i < days.size(); ++i) cells[i]->SetDailyLoginRewardUI(days[i]);
}

}  // namespace

REGISTER(DailyLoginRewardPanel);

void DailyLoginRewardPanel::RequestList(ReplyCallback callback) {
    ServerManager::Instance->GetDailyLoginRewards(std::move(callback));
}

// A reply that can't be read leaves the earlier days and cells as they were and gives no time.
// Otherwise the result is the moment of the next unlock.
std::optional<DateTime> DailyLoginRewardPanel::ShowList(const APIResponse& reply) {
    const auto list = operations::Read<DailyLoginRewardResponseData>(reply);
    if (!list) return std::nullopt;
    days = list->responseData;
    std::ranges::stable_sort(days, {}, &DailyLoginRewardData::day);
    // Cut after sorting, so that the 28 lowest days stay whatever order the reply had.
    if (std::ssize(days) > MAX_REWARDCOUNT) days.resize(MAX_REWARDCOUNT);
    noRewardPanel->SetActive(days.empty());
    CreateDailyLoginRewards();
    return DateTime::Parse(list->nextUnlocksAt);
}

// Also runs on waking, when there are no days yet: the button and the timer are then both hidden.
void DailyLoginRewardPanel::CreateDailyLoginRewards() {
    std::vector<DailyLoginRewardData> milestones = days;
    // Milestones are drawn in addition to their ordinary cells: of days 1 to 28, days 7, 14, 21
    // and 28 appear in both rows.
    std::erase_if(milestones,
                  [](const auto& each) { return each.day % MilestoneReward::kDaysApart != 0; });
    ShowDays(dailyRewardParent, dailyLoginReward, days);
    ShowDays(milestoneRewardParent, milestoneReward, milestones);

    const auto today = FindBy(days, &DailyLoginRewardData::isToday, true);
    // Button and timer exclude each other: an unclaimed today shows the button, a claimed one the
    // timer, and a list without today neither.
    btn_Claim->SetActive(today && !today->isClaimed);
    TimerParent->SetActive(today && today->isClaimed);
}

void DailyLoginRewardPanel::ClaimReward() {
    const auto today = FindBy(days, &DailyLoginRewardData::isToday, true);
    if (!today) return;
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::ClaimButtonDailyReward);
    ORVA_SoundManager::Play_ButtonClick();
    // Stays up until claims::Accept hides it when the answer comes.
    menu::ShowBusy(true);
    ServerManager::Instance->ClaimDailyLoginRewards(
        WhileAlive(this, [this, today](const APIResponse& reply) { OnClaim(reply, *today); }));
}

void DailyLoginRewardPanel::OnClaim(const APIResponse& reply, const DailyLoginRewardData& claimed) {
    const auto answer = claims::Accept(reply);
    if (!answer) return;
    claims::Reveal(claimed.rewardId.uniqueName, claimed.rewardCount, answer->cardDetails,
                   WhileAlive(this, [this, claimed] { RefreshRewardList(claimed); }));
}

// Midnight may have brought a new list while the reward was on show, so the day is looked up.
void DailyLoginRewardPanel::RefreshRewardList(const DailyLoginRewardData& claimed) {
    claims::Book(claimed.rewardId.uniqueName, claimed.rewardCount);
    // The |= keeps days that were claimed before; a plain assignment would clear them.
    for (DailyLoginRewardData& each : days) each.isClaimed |= each.day == claimed.day;
    CreateDailyLoginRewards();
}

}  // namespace game
