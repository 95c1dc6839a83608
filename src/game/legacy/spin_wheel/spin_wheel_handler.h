#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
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
    static constexpr auto kPeriodEndKey = "FYR2_FreeSpinEndTimer";

    bool isSpinDisbaled = false;

    void OnSpinIconClick();
    void OnCloseSpin();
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
    int SpinsLeft() const;

private:
    static constexpr float kRewardSeconds = 3;

    void Start() override;
    bool Busy() const;

    Ref<SpinWheelManager> wheelManager;
    OptionalRef<TopbarManager> topbarManager;
    Ref<LocalBalance> balance;
    /// What each segment pays, in the order of the wheel's items.
    std::vector<int> rewardsArray;
    int spinQuota = 1;
    std::string endDateTime;
    RoutineHandle periodTimer;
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
