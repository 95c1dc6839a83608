/*
 * Shows the free kit pack as ready or counting down, and claims it. GetFreeKitbagData turns the
 * next claim time into a status and a moment, redraws, and restarts the routine that sets the
 * status to Ready when server time reaches that moment. A tap while ready sends the claim, and
 * OnClaimed keeps the new time in HomeScreenIndicatorController and hands the contents to
 * KitbagPanel. RefreshFreeKitBag later reads that time back.
 */
#include "game/cards/kit_bags/slots/free_kit_bag_panel.h"

#include <optional>

#include "engine/core/json_records.h"
#include "game/cards/kit_bags/kitbag_layouts.h"
#include "game/cards/kit_bags/opening/kitbag_panel.h"
#include "game/cards/kit_bags/slots/claim_error.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"
#include "game/foundation/util/utils.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/screen/home_screen_indicator_controller.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(FreeKitBagPanel);

void FreeKitBagPanel::GetFreeKitbagData(const std::string& nextClaimTime) {
    const std::optional<DateTime> moment = DateTime::Parse(nextClaimTime);
    // A text that doesn't parse as a time means that there is nothing to wait for.
    kitbagStatus = moment ? KitbagUnlockStatus::InProgress : KitbagUnlockStatus::Ready;
    localUnlockTime = moment.value_or(DateTime());
    ResetUI();
    RestartTimer();
}

void FreeKitBagPanel::RefreshFreeKitBag() {
    if (const auto badges = HomeScreenIndicatorController::Instance())
        GetFreeKitbagData(badges->nextClaimFreeKitTimer);
}

void FreeKitBagPanel::ResetUI() {
    btn_Open->SetActive(kitbagStatus == KitbagUnlockStatus::Ready);
    text_Time->SetActive(kitbagStatus == KitbagUnlockStatus::InProgress);
    img_SlotHolder->SetSprite(kitbagLayouts->Holder(kitbagStatus));
}

bool FreeKitBagPanel::CheckIsTimerDone() const {
    return DataBankManager::Instance()->GetServerTime() >= localUnlockTime;
}

void FreeKitBagPanel::RestartTimer() {
    // The old routine has to stop, or two would write the same label. An inactive node gets no new
    // one, so the countdown then needs another call once the node is active.
    timer.Stop();
    if (kitbagStatus == KitbagUnlockStatus::InProgress && node->ActiveInHierarchy())
        timer = StartRoutine(RefreshTimerUI());
}

Routine FreeKitBagPanel::RefreshTimerUI() {
    while (!CheckIsTimerDone()) {
        // The rest is worked out anew from server time in each round, so late wake-ups don't add
        // up.
        text_Time->SetText(
            Utils::FormatTime(localUnlockTime - DataBankManager::Instance()->GetServerTime()));
        co_await Seconds(1);
    }
    log::Info("Timer Completed");
    kitbagStatus = KitbagUnlockStatus::Ready;
    // ResetUI reads kitbagStatus, so the status is set first.
    ResetUI();
}

void FreeKitBagPanel::OnClick_ShowKitbagData() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::KitbagUnlockClicked);
    ORVA_SoundManager::Play_PopupOpen();
    if (kitbagStatus == KitbagUnlockStatus::Ready) UnlockKitbag();
}

void FreeKitBagPanel::UnlockKitbag() {
    ORVA_SoundManager::Play_ButtonClick();
    menu::ShowBusy(true);
    ServerManager::Instance->ClaimFreeKitPack(WhileAlive(this, &FreeKitBagPanel::OnClaimed));
}

void FreeKitBagPanel::OnClaimed(const APIResponse& reply) {
    // Comes before the checks, so the busy state set by UnlockKitbag ends on failure too.
    menu::ShowBusy(false);
    const auto pack =
        reply.Error ? std::nullopt : json::TryRead<FreeKitPackResponse>(reply.ResponseData);
    // Covers both an error and a reply that can't be read as a pack; nothing is stored or opened
    // then.
    if (!pack) return ShowClaimError(reply);
    log::Info("Free Kit pack {}", pack->nextClaimTime);
    if (const auto badges = HomeScreenIndicatorController::Instance())
        badges->nextClaimFreeKitTimer = pack->nextClaimTime;
    KitbagPanel::Instance()->SetKitbagOpenUI(std::nullopt, pack->freeKitBagCards,
                                             pack->freeKitBagRewards, true);
}

}  // namespace game
