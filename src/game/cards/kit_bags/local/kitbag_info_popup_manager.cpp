/*
 * Fills the popup of one kit bag slot and acts on its buttons. SetUpPanel takes the slot index and
 * two labels of the slot widget, reads the bag and the slot's status from DataBankManager, and
 * chooses which buttons show. Update then keeps copying the labels, the time only while
 * canTimerRun is set. The tap handlers work on selectedSlotIndex, so SetUpPanel has to run before
 * them.
 */
#include "game/cards/kit_bags/local/kitbag_info_popup_manager.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/cards/kit_bags/kitbag_layouts.h"
#include "game/cards/kit_bags/local/kitbag_popup_animation.h"
#include "game/home/navigation/menu_actions.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(KitbagInfoPopup_Manager);

namespace {

constexpr std::string_view kOpenNow = "OPEN NOW";

/// False without a network.
bool AcceptTap() {
    if (!menu::IsOnline()) return false;
    ORVA_SoundManager::Play_ButtonClick();
    return true;
}

}  // namespace

ORVA_KitBag KitbagInfoPopup_Manager::SelectedBag() const {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    // Goes from slot index to bag id to bag. Where the store finds no bag, a default ORVA_KitBag
    // comes back, so callers read its fields without a check.
    return store->Get_Kitbag(store->Get_Kitbag_Id_From_KitbagSlots(selectedSlotIndex))
        .value_or(ORVA_KitBag());
}

void KitbagInfoPopup_Manager::SetUpPanel(Ref<ui::Label> unlockGemsRef, int slotId,
                                         Ref<ui::Label> timeTextRef) {
    selectedSlotIndex = slotId;
    slotUnlockCashRefText = unlockGemsRef;
    slotTimeRefText = timeTextRef;
    SetActive(true);

    const ORVA_KitBag bag = SelectedBag();
    txt_KitName->SetText(bag.name);
    txt_TotalCards->SetText(fmt::format("Total {} Cards", bag.totalSlots));
    txt_TotalCards_Inside->SetText(std::to_string(bag.totalSlots));
    img_Kitbag->SetSprite(KitbagLook{bag.kitId}.Closed());
    // 10800 seconds read "3H". For a running slot, the Update call below replaces this with the
    // live time.
    txt_RemainingTime->SetText(
        fmt::format("{}H", TimeSpan::FromSeconds(bag.unlockTimeInSecs).Hours()));

    const Ref<DataBankManager> store = DataBankManager::Instance();
    const KitBagSlotStatus status = store->KitBagSlotStatusAtSlot(slotId);
    const bool anyRunning = !store->isNoKitBagSlotRunning();
    if (!anyRunning && status != KitBagSlotStatus::Locked)
        log::Info("kitbag is not locked!!!!!!!!!!!");
    canTimerRun = status == KitBagSlotStatus::Running;
    // Unlocking is offered only if this slot is locked and no slot is running. A locked slot
    // opened while another one runs shows the cash button alone.
    btn_unlock->SetActive(!anyRunning && status == KitBagSlotStatus::Locked);
    btn_WatchVideo->SetActive(canTimerRun);
    btn_OpenByCash->SetActive(anyRunning);
    Update();
    m_kitbagPopupAnimation->Start_Animation();
}

void KitbagInfoPopup_Manager::Update() {
    if (slotUnlockCashRefText) txt_CashAmount->SetText(slotUnlockCashRefText->Text());
    if (canTimerRun) ShowSlotTime();
}

void KitbagInfoPopup_Manager::ShowSlotTime() {
    if (!slotTimeRefText) return;
    const std::string& time = slotTimeRefText->Text();
    // Two colons are taken as hours, minutes and seconds: "1:05:00" offers the skip, "45:10"
    // offers OPEN NOW.
    const bool showsHours = std::ranges::count(time, ':') >= 2;
    txt_RemainingTime->SetText(time);
    txt_WatchVideoStatus->SetText(std::string(showsHours ? "SKIP 1 hr" : kOpenNow));
}

void KitbagInfoPopup_Manager::OnClick_StartUnclock() {
    if (!AcceptTap()) return;
    const Ref<DataBankManager> store = DataBankManager::Instance();
    // The store gets the moment of completion, not a duration: at server time 12:00:00, a bag of
    // 3600 seconds ends at 13:00:00.
    store->Start_Kitbag_Unlocking(
        selectedSlotIndex,
        store->GetServerTime().AddSeconds(SelectedBag().unlockTimeInSecs).ToString());
}

void KitbagInfoPopup_Manager::OnClick_WatchVideo() {
    if (AcceptTap()) OnWatchVideoComplete();
}

void KitbagInfoPopup_Manager::OnClicK_OpenWitCash() {
    if (AcceptTap()) log::Info("Opeing With Cash");
}

void KitbagInfoPopup_Manager::OnWatchVideoComplete() {
    if (!menu::IsOnline()) return;
    const Ref<DataBankManager> store = DataBankManager::Instance();
    // The label written by ShowSlotTime decides between opening and skipping, so its text and
    // kOpenNow must stay identical.
    if (txt_WatchVideoStatus->Text() == kOpenNow) return store->KitBagCleared(selectedSlotIndex);
    store->ReduceKitBagTimer(selectedSlotIndex, TimeSpan::FromSeconds(3600));
}

void KitbagInfoPopup_Manager::OnKitbagReduceTime_Callback(const APIResponse& reply) {
    if (reply.Error) return log::Error("Failed to sync Kitbag Reduce time bro...");
    ShowSlotTime();
}

}  // namespace game
