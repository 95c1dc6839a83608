/*
 * Draws one slot of the row and moves its bag from waiting through the countdown to ready. `SetUI`
 * derives the status from the slot's record, and `ResetAndSetUI` turns that status into visible
 * parts and starts the countdown routine, which calls it again when the time is up. Whoever
 * changes `currentUnlockStatus` from outside must call `ResetAndSetUI` afterwards.
 */
#include "game/cards/kit_bags/slots/kitbag_slot_data.h"

#include <algorithm>

#include "game/cards/effects/shine_sweep.h"
#include "game/cards/kit_bags/kitbag_layouts.h"
#include "game/cards/kit_bags/kitbag_texts.h"
#include "game/cards/kit_bags/slots/kitbag_data_panel.h"
#include "game/foundation/util/utils.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/services/analytics_event.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(KitbagSlotData);

void KitbagSlotData::SetUI(const std::optional<KitbagSlot>& slot, Ref<ui::Image> holder) {
    kitbagSlot = slot;
    img_Slot = holder;
    IsInteractable(slot.has_value());
    img_freeSlot->SetActive(!slot);
    img_Kitbag->SetActive(slot.has_value());
    shineeffect->play = slot && !slot->kitbagId.empty();
    if (slot) {
        img_Kitbag->SetSprite(kitbagLayouts->slotBags[slot->Grade()].Closed());
        // The started flag is tested first, so `unlocksAt` counts only for a bag whose timer runs.
        currentUnlockStatus = !slot->isTimerStarted ? KitbagUnlockStatus::Waiting
                              : CheckIsTimerDone()  ? KitbagUnlockStatus::Ready
                                                    : KitbagUnlockStatus::InProgress;
    }
    ResetAndSetUI();
}

void KitbagSlotData::ResetAndSetUI() {
    using enum KitbagUnlockStatus;
    // An empty slot gets no status, which equals none of the three, so all the nodes below are
    // hidden.
    const auto status = kitbagSlot ? std::optional(currentUnlockStatus) : std::nullopt;
    text_OpenNow->SetActive(status == Ready);
    btn_Open->SetActive(status == Ready);
    btn_OpenWithCoins->SetActive(status == InProgress);
    btn_Unlock->SetActive(status == Waiting);
    text_Time->SetActive(status == InProgress || status == Waiting);
    if (img_Slot) img_Slot->SetSprite(kitbagLayouts->Holder(status));
    if (!kitbagSlot) return;

    text_Price->SetText(kitbag_texts::Price(*kitbagSlot));
    text_Time->SetText(kitbag_texts::SecondsToTime(kitbagSlot->unlockTimeInSecs));
    // The old countdown is stopped first, or two would write the same label. A node that is
    // inactive starts none; `OnEnable` comes back here when it is shown.
    timer.Stop();
    if (status == InProgress && node->ActiveInHierarchy()) timer = StartRoutine(RefreshTimerUI());
}

TimeSpan KitbagSlotData::TimeLeft() const {
    // Measured against the server's time, the clock that `unlocksAt` belongs to.
    return kitbagSlot.value().unlocksAt - DataBankManager::Instance()->GetServerTime();
}

std::string KitbagSlotData::GetTimeLeft() const {
    // Held at zero, so an overdue bag never shows a negative time.
    return Utils::FormatTime(std::max(TimeLeft(), TimeSpan()));
}

Routine KitbagSlotData::RefreshTimerUI() {
    while (!CheckIsTimerDone()) {
        text_Time->SetText(GetTimeLeft());
        co_await Seconds(1);
    }
    log::Info("Timer Completed");
    currentUnlockStatus = KitbagUnlockStatus::Ready;
    ResetAndSetUI();
}

void KitbagSlotData::OnClick_ShowKitbagData() {
    if (!kitbagSlot) return;
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::KitbagUnlockClicked);
    ORVA_SoundManager::Play_PopupOpen();
    // A ready bag has nothing left to choose, so it is opened without the popup and passes itself
    // as the widget.
    if (currentUnlockStatus == KitbagUnlockStatus::Ready)
        return KitbagDataPanel::Instance()->UnlockKitbag("time", this);
    KitbagDataPanel::Instance()->SetDataAndUI(this);
}

}  // namespace game
