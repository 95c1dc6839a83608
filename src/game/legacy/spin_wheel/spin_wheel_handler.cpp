#include "game/legacy/spin_wheel/spin_wheel_handler.h"

#include "engine/render/sprite.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/effects/shine_sweep.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/legacy/spin_wheel/spin_odds.h"
#include "game/legacy/spin_wheel/spin_wheel_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(SpinWheelHandler);

namespace {

int SpinCount() {
    return Prefs::GetInt(SpinOdds::kSpinCountKey);
}

/// Whether a stored period end reads as a date and time, "2026-12-29 18:30:00".
bool ReadsAsDateTime(const std::string& text) {
    int year, month, day, hour, minute, second;
    return std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                       &second) == 6;
}

}  // namespace

void SpinWheelHandler::Start() {
    ResetText();
    if (const std::string end = Prefs::GetString(kPeriodEndKey); !end.empty()) {
        if (ReadsAsDateTime(end)) {
            endDateTime = end;
        } else {
            ResetAllData();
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
    return std::max(spinQuota - SpinCount(), 0);
}

void SpinWheelHandler::OnSpinIconClick() {
    obj_SpinPanel->SetActive(true);
}

void SpinWheelHandler::OnCloseSpin() {
    if (!Busy()) obj_SpinPanel->SetActive(false);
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
    SetVisibilityOfButtons(false);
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
    // The wheel gives its spins once: no period runs out, so there is no timer to run.
    periodTimer.Stop();
    periodTimer = {};
    if (const std::string end = Prefs::GetString(kPeriodEndKey); !end.empty()) endDateTime = end;
    SetVisibilityOfButtons(false);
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
