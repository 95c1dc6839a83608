#include "game/legacy/spin_wheel/spin_wheel_handler.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/effects/shine_sweep.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/legacy/spin_wheel/spin_odds.h"
#include "game/legacy/spin_wheel/spin_wheel_manager.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(SpinWheelHandler);

namespace {

int SpinCount() {
    // A count below none would give more spins than the day allows.
    return GameData::StoredInRange(SpinOdds::kSpinCountKey, 0, 0, std::numeric_limits<int>::max());
}

}  // namespace

std::string SpinWheelHandler::CountdownText(TimeSpan left) {
    // Whole seconds, rounded up, so that the text never reads 0s while the period runs.
    const TimeSpan shown{(std::max<int64_t>(left.milliseconds, 0) + 999) / 1000 * 1000};
    std::string text = "NEXT FREE SPIN IN";
    for (const auto& [count, unit] : {std::pair{shown.Days(), 'd'},
                                      {shown.Hours(), 'h'},
                                      {shown.Minutes(), 'm'},
                                      {shown.Seconds(), 's'}}) {
        if (count > 0) text += fmt::format(" {}{}", count, unit);
    }
    return text;
}

std::optional<DateTime> SpinWheelHandler::PeriodEnd() {
    const std::string stored = Prefs::GetString(kPeriodEndKey);
    if (stored.empty()) return std::nullopt;
    return DateTime::Parse(stored);
}

void SpinWheelHandler::Start() {
    ResetText();
    if (!Prefs::GetString(kPeriodEndKey).empty()) {
        endDateTime = PeriodEnd();
        if (!endDateTime) {
            ResetAllData();
        } else {
            StartCoroutineFunction();
        }
    }
    UpdateSpincount();
    SetVisibilityOfButtons(SpinCount() == 0);
    if (SpinCount() < spinQuota) {
        EnableButtonsAfterSpinQuotaOver();
    } else {
        DisableButtonsAfterSpinQuotaOver();
    }
}

bool SpinWheelHandler::Busy() const {
    return wheelManager->IsWheelSpinning() || isSpinDisbaled;
}

int SpinWheelHandler::SpinsLeft() const {
    // A period that ended while the game was away is over, before its timer has noticed.
    const std::optional<DateTime> end = PeriodEnd();
    if (!Prefs::GetString(kPeriodEndKey).empty() && (!end || *end <= Time::Utc())) return spinQuota;
    return std::max(spinQuota - SpinCount(), 0);
}

void SpinWheelHandler::OnSpinIconClick() {
    obj_SpinPanel->SetActive(true);
}

bool SpinWheelHandler::IsOpen() const {
    return obj_SpinPanel->ActiveSelf();
}

void SpinWheelHandler::OnCloseSpin() {
    if (Busy()) return;
    SFXManager::Click();
    obj_SpinPanel->SetActive(false);
}

void SpinWheelHandler::OnFreeSpinClick() {
    // Its button hides once the spins are used; a late press gives nothing more.
    if (!Busy() && SpinsLeft() > 0) StartSpin();
}

void SpinWheelHandler::StartSpin() {
    if (Busy()) return;
    wheelManager->OnSpinButtonClick();
    OnSpinStarted();
}

void SpinWheelHandler::OnSpinStarted() {
    if (spinQuota - SpinCount() > 0) {
        txtSpinCount->SetText(std::to_string(spinQuota - SpinCount() - 1));
    }
    if (!wheelManager->IsWheelSpinning()) return SetVisibilityOfButtons(false);
    // The words that the spin is used wait for the wheel to stop: no button while it turns.
    btn_FreeSpin->SetActive(false);
    btn_WatchVideoForSpin->SetActive(false);
}

void SpinWheelHandler::OnSpinComplete(int selectedItem) {
    Prefs::SetInt(SpinOdds::kSpinCountKey, SpinCount() + 1);
    Prefs::SetInt(kTotalSpinCountKey, Prefs::GetInt(kTotalSpinCountKey) + 1);
    const int amount = rewardsArray.at(selectedItem);
    const bool isToken = selectedItem % 2 == 0;
    if (isToken) {
        MyXMLPrefs::AddTokens(amount);
    } else {
        PreferenceUtility::AddCoins(amount);
    }
    SetVisibilityOfButtons(false);
    if (SpinCount() == 1) StartCoroutineFunction();
    UpdateSpincount();
    if (topbarManager) topbarManager->UpdateTopBar();
    LocalBalance::RefreshAll();
    if (SpinCount() >= spinQuota) DisableButtonsAfterSpinQuotaOver();
    StartRoutine(SetRewardsUI(isToken, amount));
}

void SpinWheelHandler::UpdateSpincount() {
    txtSpinCount->SetText(std::to_string(spinQuota - SpinCount()));
}

void SpinWheelHandler::SetVisibilityOfButtons(bool isShowFreeSpinButton) {
    btn_FreeSpin->SetActive(isShowFreeSpinButton);
    btn_WatchVideoForSpin->SetActive(!isShowFreeSpinButton);
}

void SpinWheelHandler::EnableButtonsAfterSpinQuotaOver() {
    watchVideoGroup->SetAlpha(1);
    watchVideoGroup->SetInteractable(true);
    watchVideoAnimation->play = true;
}

void SpinWheelHandler::DisableButtonsAfterSpinQuotaOver() {
    watchVideoGroup->SetAlpha(0.75f);
    watchVideoGroup->SetInteractable(false);
    watchVideoAnimation->play = false;
}

void SpinWheelHandler::ResetText() {
    for (const Ref<ui::Label>& text : timerText) text->SetText("");
}

void SpinWheelHandler::ResetAllData() {
    Prefs::SetString(kPeriodEndKey, "");
    endDateTime.reset();
    Prefs::SetInt(SpinOdds::kSpinCountKey, 0);
    Prefs::SetString(SpinOdds::kRecordKey, "");
    UpdateSpincount();
    SetVisibilityOfButtons(true);
    ResetText();
    periodTimer.Stop();
    periodTimer = {};
    EnableButtonsAfterSpinQuotaOver();
}

void SpinWheelHandler::StartCoroutineFunction() {
    periodTimer.Stop();
    periodTimer = {};
    endDateTime = PeriodEnd();
    const DateTime now = Time::Utc();
    const DateTime latest = now.AddHours(kPeriodHours);
    // The period begins at its first spin. An end further off than a whole period was stored by a
    // clock that has since been put back: the wait is held to one period from now.
    if (!endDateTime || *endDateTime > latest) {
        endDateTime = latest;
        Prefs::SetString(kPeriodEndKey, latest.ToString());
    }
    periodTimer = StartRoutine(RunPeriodTimer());
    SetVisibilityOfButtons(false);
}

Routine SpinWheelHandler::RunPeriodTimer() {
    for (;;) {
        const TimeSpan left = *endDateTime - Time::Utc();
        if (left.milliseconds <= 0) break;
        for (const Ref<ui::Label>& text : timerText) text->SetText(CountdownText(left));
        // Real time, so that the countdown runs on while the game stands still.
        co_await RealSeconds(std::min(1.0f, static_cast<float>(left.TotalSeconds())));
    }
    // The new period stops this routine through its handle, which ends it at its next wait.
    ResetAllData();
}

Routine SpinWheelHandler::SetRewardsUI(bool isToken, int val) {
    isSpinDisbaled = true;
    RewardsCount->SetText(std::to_string(val));
    if (rewardSprites.size() >= 2) RewardsImg->SetSprite(rewardSprites[isToken ? 0 : 1]);
    rewardsObj->SetActive(true);
    co_await RealSeconds(kRewardSeconds);
    isSpinDisbaled = false;
    rewardsObj->SetActive(false);
}

}  // namespace game
