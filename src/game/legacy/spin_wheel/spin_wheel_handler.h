#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Group;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class LocalBalance;
class ShineSweep;
class SpinWheelManager;
class TopbarManager;

/// The panel of the local wheel: how many spins are left, the spin button, and the popup that
/// shows what a spin paid. An even segment pays tokens, an odd one coins.
class SpinWheelHandler : public Behaviour {
public:
    static constexpr auto kTotalSpinCountKey = "FYR2_TotalSpinCount";
    /// When the free spins of this period come again, as the game clock's calendar time; empty
    /// until the period's first spin.
    static constexpr auto kPeriodEndKey = "FYR2_FreeSpinEndTimer";
    /// A period's free spins come back this long after its first spin.
    static constexpr double kPeriodHours = 24;

    /// "NEXT FREE SPIN IN 5h 2m 7s", for the time left of a period.
    static std::string CountdownText(TimeSpan left);

    bool isSpinDisbaled = false;

    void OnSpinIconClick();
    void OnCloseSpin();
    bool IsOpen() const;
    void OnFreeSpinClick();
    void StartSpin();
    void OnWatchVideoSpinClick() {}
    void OnSpinStarted();
    void OnSpinComplete(int selectedItem);
    void UpdateSpincount();
    void SetVisibilityOfButtons(bool isShowFreeSpinButton);
    void EnableButtonsAfterSpinQuotaOver();
    void DisableButtonsAfterSpinQuotaOver();
    void ResetText();
    void ResetAllData();
    void StartCoroutineFunction();
    Routine SetRewardsUI(bool isToken, int val);
    /// Also counts the spins of a new period that is due but not yet begun.
    int SpinsLeft() const;

private:
    static constexpr float kRewardSeconds = 3;

    void Start() override;
    bool Busy() const;
    /// The stored end of the period; none before its first spin, or for a text that does not read.
    static std::optional<DateTime> PeriodEnd();
    /// Counts the period down in the timer's texts, and begins a new one when it ends.
    Routine RunPeriodTimer();

    Ref<SpinWheelManager> wheelManager;
    OptionalRef<TopbarManager> topbarManager;
    Ref<LocalBalance> balance;
    /// What each segment pays, in the order of the wheel's items.
    std::vector<int> rewardsArray;
    int spinQuota = 1;
    std::optional<DateTime> endDateTime;
    RoutineHandle periodTimer;
    /// Each shows the countdown to the next free spin, or nothing while one is to be had.
    std::vector<Ref<ui::Label>> timerText;
    Ref<ui::Label> txtSpinCount;
    Ref<Node> obj_SpinPanel, btn_FreeSpin, btn_WatchVideoForSpin, btn_CloseButton;
    Ref<ui::Group> watchVideoGroup;
    /// Runs while the watch-video button can be pressed, to draw the eye to it.
    Ref<ShineSweep> watchVideoAnimation;
    Ref<Node> rewardsObj;
    Ref<ui::Image> RewardsImg;
    Ref<ui::Label> RewardsCount;
    /// Tokens first, then coins.
    std::vector<Asset<Sprite>> rewardSprites;

    REFLECT(SpinWheelHandler, wheelManager, topbarManager, balance, rewardsArray, spinQuota,
            timerText, txtSpinCount, obj_SpinPanel, btn_FreeSpin, btn_WatchVideoForSpin,
            btn_CloseButton, watchVideoGroup, watchVideoAnimation, rewardsObj, RewardsImg,
            RewardsCount, rewardSprites, OnSpinIconClick, OnCloseSpin, OnFreeSpinClick,
            OnWatchVideoSpinClick);
};

}  // namespace game
