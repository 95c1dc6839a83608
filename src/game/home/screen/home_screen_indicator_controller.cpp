#include "game/home/screen/home_screen_indicator_controller.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/scene/objects.h"
#include "engine/ui/label.h"
#include "game/cards/kit_bags/slots/free_kit_bag_panel.h"
#include "game/home/popups/downloaded_popup.h"
#include "game/home/screen/home_screen_ui_controller.h"
#include "game/home/timers/countdown.h"
#include "game/home/timers/event_timer.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/convert.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

using countdown::ServerNow;

/// A visit of the home begins at a sign-in and lasts the server's day. The home scene is loaded
/// anew on every way back to it, from the ranking, the winnings, the passes, the World Cup or a
/// match, and none of those begins a new visit: the player has seen the rewards, and chose.
std::string HomeVisit() {
    const auto auth = AuthPlayerPrefbs::GetPlayerAuth();
    return fmt::format("{:x} {}", std::hash<std::string>()(auth ? auth->BearerToken() : ""),
                       ServerNow().Date().ToString());
}

/// Only over the main panel, and not while the player is already leaving it.
void OpenDailyRewards() {
    const auto home = HomeScreenUiController::Instance;
    if (!home || !home->IsAtRest()) return;
    home->OnClick_DailyRewards();
    DataBankManager::Instance()->dailyRewardsOfferedIn = HomeVisit();
}

}  // namespace

REGISTER(HomeScreenIndicatorController);

Ref<HomeScreenIndicatorController> HomeScreenIndicatorController::Instance() {
    if (!instance) instance = FindByType<HomeScreenIndicatorController>();
    return instance;
}

void HomeScreenIndicatorController::UpdateStatus() {
    ServerManager::Instance->UpdateIndicatorStatus(
        WhileAlive(this, &HomeScreenIndicatorController::OnStatus));
}

void HomeScreenIndicatorController::Refresh() {
    if (const auto badges = Instance()) badges->UpdateStatus();
}

void HomeScreenIndicatorController::OnStatus(const APIResponse& reply) {
    if (reply.Error) return log::Info("No badges: {}", reply.Message());
    if (!Convert::IsValidJson(reply.ResponseData)) {
        log::Error("IsValidJson Indicator");
        return ShowBadges({});
    }
    const auto status = json::TryRead<IndicatorStatus>(reply.ResponseData, json::Reading::Lenient);
    if (!status) return log::Error("deserialize issue in Indicator");

    ShowBadges(*status);
    const bool isArrival = !std::exchange(hasAnswered, true);
    if (!IsSet(ConversionCheckPoint::IsTutorialEnabled)) OfferPopups(*status, isArrival);
    GetSpinWheel(status->isPendingClaimedSpin, status->isPendingSpin);
    if (FreeKitBagPanel::Instance)
        FreeKitBagPanel::Instance->GetFreeKitbagData(status->isPendingFreeKitBag);
    DailyRewardTimerFun(status->isPendingContinousRewards, status->isPendingRewards);
    GetObjectiveTimerFun(status->isPendingDailyObjectives);
}

void HomeScreenIndicatorController::ShowBadges(const IndicatorStatus& status) {
    go_Indicator_Notification->SetActive(status.isPendingNotifications > 0);
    txt_NotifiacationCount->SetText(std::to_string(status.isPendingNotifications));
    go_Indicator_Mission->SetActive(status.isPendingMissions);
    go_Indicator_DailyReward->SetActive(status.isPendingRewards);
    go_Indicator_Spin->SetActive(status.isPendingSpin);
}

void HomeScreenIndicatorController::OfferPopups(const IndicatorStatus& status, bool isArrival) {
    downloadedPopup->Initialize(status.banners);
    if (isPopupOpened || downloadedPopup->IsPopupShown()) return;
    isPopupOpened = true;
    if (!status.isPendingRewards ||
        DataBankManager::Instance()->dailyRewardsOfferedIn == HomeVisit())
        return;
    if (isArrival) {
        dailyOffer = StartRoutine(OfferDailyRewardsAtRest());
    } else {
        OpenDailyRewards();
    }
}

// The scene's first answer comes while the home slides in: the rewards wait until it has come to
// rest, and then a moment, so that a player coming back (from the World Cup, say) sees that he is
// home before they come over it; unless he has gone to another page meanwhile.
Routine HomeScreenIndicatorController::OfferDailyRewardsAtRest() {
    constexpr float kHomeSeenSeconds = 1.2f;
    co_await Until([] {
        const auto home = HomeScreenUiController::Instance;
        return !home || !home->IsRunning() || home->IsAtRest();
    });
    co_await RealSeconds(kHomeSeenSeconds);
    OpenDailyRewards();
}

int HomeScreenIndicatorController::TimeLeftText(std::string_view end) {
    return math::TruncateToInt(
        (DateTime::Parse(end).value_or(Time::Utc()) - ServerNow()).TotalSeconds());
}

void HomeScreenIndicatorController::GetSpinWheel(std::string_view time, bool spinAvailable) {
    nextSpinTimeApi = TimeLeftText(time);
    if (!spinAvailable) showSpinTimer();
    spinTimerHolder->SetActive(!spinAvailable);
}

void HomeScreenIndicatorController::showSpinTimer() {
    const auto show = [this, wait = nextSpinTimeApi](int seconds) {
        spinTimerText->SetText(countdown::SpinText(seconds, wait));
    };
    EventTimer::instance->RegisterForTimer(
        EventTimer::kNextSpinTime, nextSpinTimeApi, WhileAlive(this, show),
        WhileAlive(this, [this] { spinTimerHolder->SetActive(false); }));
}

void HomeScreenIndicatorController::DailyRewardTimerFun(std::string_view time, bool isRewardReady) {
    dailyCountdown.Stop();
    dailyRewardTimerHolder->SetActive(false);
    const auto end = DateTime::Parse(time);
    // A time that has passed would open the rewards after every answer.
    if (end && !isRewardReady && *end > ServerNow())
        dailyCountdown = StartRoutine(CountToDailyReward(*end));
}

void HomeScreenIndicatorController::GetObjectiveTimerFun(std::string_view time) {
    missionCountdown.Stop();
    missionTimerHolder->SetActive(false);
    if (const auto end = DateTime::Parse(time))
        missionCountdown = StartRoutine(CountDown(missionTimerHolder, missionTimerText, *end));
}

Routine HomeScreenIndicatorController::CountToDailyReward(DateTime end) {
    co_await CountDown(dailyRewardTimerHolder, dailyRewardTimerText, end);
    OpenDailyRewards();
}

Routine HomeScreenIndicatorController::CountDown(Ref<Node> holder, Ref<ui::Label> label,
                                                 DateTime end) {
    holder->SetActive(true);
    co_await countdown::Run(label, end);
    holder->SetActive(false);
}

void HomeScreenIndicatorController::RemoveHomeScreenTimerEvents() {
    if (EventTimer::instance && spinTimerHolder && spinTimerHolder->ActiveSelf())
        EventTimer::instance->RemoveEvent(EventTimer::kNextSpinTime);
    missionCountdown.Stop();
    dailyCountdown.Stop();
}

}  // namespace game
