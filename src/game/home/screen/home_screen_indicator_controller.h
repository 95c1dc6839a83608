#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class DownloadedPopup;
struct APIResponse;
struct IndicatorStatus;

/// The badges and countdowns of the home screen, all from one answer of the server.
class HomeScreenIndicatorController : public Behaviour {
public:
    /// Unset outside the home scene.
    static Ref<HomeScreenIndicatorController> Instance();

    /// The free kit pack's own note of its next claim.
    std::string nextClaimFreeKitTimer;

    /// Asks again: for any screen that has changed what the badges show.
    void UpdateStatus();
    /// The same, if this is the home scene.
    static void Refresh();
    void OnStatus(const APIResponse& reply);
    void RemoveHomeScreenTimerEvents();
    /// Whole seconds by the server's clock; negative once the end has passed.
    static int TimeLeftText(std::string_view end);

private:
    void ShowBadges(const IndicatorStatus& status);
    /// `isArrival`: the scene's first answer, which comes while the home slides in.
    void OfferPopups(const IndicatorStatus& status, bool isArrival);
    void GetSpinWheel(std::string_view time, bool spinAvailable);
    void showSpinTimer();
    void DailyRewardTimerFun(std::string_view time, bool isRewardReady);
    void GetObjectiveTimerFun(std::string_view time);
    Routine CountToDailyReward(DateTime end);
    Routine OfferDailyRewardsAtRest();
    static Routine CountDown(Ref<Node> holder, Ref<ui::Label> label, DateTime end);

    static inline Ref<HomeScreenIndicatorController> instance;

    Ref<Node> go_Indicator_Notification, go_Indicator_DailyReward, go_Indicator_Mission,
        go_Indicator_Spin;
    Ref<ui::Label> txt_NotifiacationCount;
    Ref<ui::Label> dailyRewardTimerText, missionTimerText, spinTimerText;
    Ref<Node> dailyRewardTimerHolder, missionTimerHolder, spinTimerHolder;
    Ref<DownloadedPopup> downloadedPopup;
    /// The daily rewards open by themselves once in a visit.
    bool isPopupOpened = false, hasAnswered = false;
    int nextSpinTimeApi = 86400;
    RoutineHandle dailyCountdown, missionCountdown, dailyOffer;

    REFLECT(HomeScreenIndicatorController, go_Indicator_Notification, go_Indicator_DailyReward,
            go_Indicator_Mission, go_Indicator_Spin, txt_NotifiacationCount, dailyRewardTimerText,
            missionTimerText, spinTimerText, dailyRewardTimerHolder, missionTimerHolder,
            spinTimerHolder, downloadedPopup, UpdateStatus);
};

}  // namespace game
