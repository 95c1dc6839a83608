/*
 * Shows one slot's bag in a popup, sends its unlock or open request to the server, and applies the
 * reply to the wallet, the slot widget and the row. The popup holds the widget rather than a copy
 * of its bag, so each update redraws the status and countdown that the widget itself keeps. Both
 * buttons, and a tap on a slot whose bag is ready, end in `UnlockKitbag`. Its reply callback
 * carries its own widget and slot, because closing the popup lets go of the one on show.
 */
#include "game/cards/kit_bags/slots/kitbag_data_panel.h"

#include "engine/core/json_records.h"
#include "engine/ui/layout.h"
#include "game/cards/card_tutorial_cues.h"
#include "game/cards/kit_bags/kitbag_layouts.h"
#include "game/cards/kit_bags/kitbag_texts.h"
#include "game/cards/kit_bags/opening/kitbag_panel.h"
#include "game/cards/kit_bags/slots/claim_error.h"
#include "game/cards/kit_bags/slots/kitbag_slot_data.h"
#include "game/cards/kit_bags/slots/kitbag_slots_panel.h"
#include "game/foundation/util/reference_manager.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/screen/home_screen_ui_controller.h"
#include "game/home/top_bar/top_panel_ui_controller.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(KitbagDataPanel);

namespace {

// Indexed by `KitbagSlot::Grade()`, which is clamped to 0 to 3, so a bag of an unknown type still
// finds a name here.
constexpr std::array kGradeNames{"Rookie", "Rare", "Epic", "Legend"};

// Lowers the stored wallet by the price, in the currency that the slot names: 500 coins less a
// price of 120 are stored as 380. It doesn't check the balance.
void Charge(const KitbagSlot& slot) {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const auto wallet = store->User().nonVrdWallet;
    if (slot.CostsCoins()) return store->UpdateVekCoins(wallet.coins - slot.unlockNowAmount);
    store->UpdateGems(wallet.gems - slot.unlockNowAmount);
}

void OfferGems() {
    if (TopPanel_UiController::Instance) TopPanel_UiController::Instance->onClick_BuyGems();
}

}  // namespace

void KitbagDataPanel::SetDataAndUI(Ref<KitbagSlotData> widget) {
    kitbagSlotData = widget;
    // The slot must hold a bag, as `value()` throws on an empty one; `OnClick_ShowKitbagData`
    // turns empty slots away before it calls here.
    const KitbagSlot& slot = widget->kitbagSlot.value();
    const KitbagLook& look = kitbagLayouts->slotBags[slot.Grade()];
    img_Bg->SetColor(look.glow);
    img_Kitbag->SetSprite(look.Closed());
    img_Name->SetSprite(look.Label());
    txt_UnlockByGems->SetText(fmt::format("OPEN YOUR {} BAG NOW", kGradeNames[slot.Grade()]));
    txt_AmountButton->SetText(kitbag_texts::Price(slot));
    SetContainCards(slot.cardQuantity);
    ShowTimerAndChoices();
    kitbagDataPanel->SetActive(true);
    ui::RebuildLayout(kitbagDataPanel);

    // Read once, so that raising the first cue can't make the second test see a later lesson.
    const CardTutorialCues::Lesson lesson = CardTutorialCues::Due();
    if (lesson == CardTutorialCues::Lesson::FirstKitBag)
        CardTutorialCues::UnlockKitbag.Raise(btn_UnlockWithTime);
    if (lesson == CardTutorialCues::Lesson::Gems) {
        CardTutorialCues::PayByGem.Raise(
            btn_UnlockWithAmount, CanPay(slot),
            WhileAlive(this, &KitbagDataPanel::CloseForTheOtherLessons));
    }
}

bool KitbagDataPanel::CanPay(const KitbagSlot& slot) {
    const auto wallet = DataBankManager::Instance()->User().nonVrdWallet;
    // A wallet that holds exactly the price is enough: 50 gems pay for a bag of 50.
    return (slot.CostsCoins() ? wallet.coins : wallet.gems) >= slot.unlockNowAmount;
}

// A newcomer who can't pay for the bag is shown the way to pay later, and the tutorial goes on at
// the home screen, where its last lesson waits.
void KitbagDataPanel::CloseForTheOtherLessons() {
    OnClick_ClosePanel();
    if (HomeScreenUiController::Instance)
        HomeScreenUiController::Instance->ShowOtherButtonsTutorial();
}

void KitbagDataPanel::SetContainCards(const CardQuantity& quantity) {
    // The order must be that of the grades in `kitbagCardContainers` and `text_cardsCount`, since
    // one index serves all three. A grade with no cards has its container hidden.
    const std::array counts{quantity.ROOKIE, quantity.RARE, quantity.EPIC, quantity.LEGEND};
    for (size_t grade = 0; grade < counts.size(); ++grade) {
        kitbagCardContainers[grade]->SetActive(counts[grade] > 0);
        text_cardsCount[grade]->SetText(std::to_string(counts[grade]));
    }
}

void KitbagDataPanel::Update() {
    if (kitbagSlotData && kitbagDataPanel->ActiveSelf()) ShowTimerAndChoices();
}

void KitbagDataPanel::ShowTimerAndChoices() {
    using enum KitbagUnlockStatus;
    const KitbagUnlockStatus status = kitbagSlotData->currentUnlockStatus;
    switch (status) {
        case Waiting:
            text_TimerMessage->SetText("UNLOCK DURATION");
            text_Timer->SetText(
                kitbag_texts::SecondsToTime(kitbagSlotData->kitbagSlot->unlockTimeInSecs));
            break;
        case InProgress:
            text_TimerMessage->SetText("TIME LEFT");
            text_Timer->SetText(kitbagSlotData->GetTimeLeft());
            break;
        case Ready:
            text_TimerMessage->SetText("OPEN NOW");
            text_Timer->SetText({});
            break;
    }
    // A waiting bag offers both ways, one that counts down can only be paid for, and one that is
    // ready only opens by the time button.
    txt_TimeButton->SetText(status == Ready ? "OPEN" : "UNLOCK");
    panel_UnlcokByTime->SetActive(status != InProgress);
    panel_UnlcokByGem->SetActive(status != Ready);
}

void KitbagDataPanel::OnClick_ClosePanel() {
    ORVA_SoundManager::Play_PopupClose();
    kitbagDataPanel->SetActive(false);
    // Without a widget `Update` stops drawing, and `UnlockKitbag` called without one does nothing.
    kitbagSlotData = nullptr;
}

void KitbagDataPanel::OnClick_UnlockWithTime() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::KitbagUnlockWithTime);
    UnlockKitbag("time");
}

void KitbagDataPanel::OnClick_UnlockWithAmount() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::KitbagUnlockWithGems);
    UnlockKitbag("coin");
}

void KitbagDataPanel::UnlockKitbag(const std::string& type, Ref<KitbagSlotData> widget) {
    ORVA_SoundManager::Play_ButtonClick();
    log::Info("unlock with {}", type);
    if (!widget) widget = kitbagSlotData;
    // This comes before the busy screen is shown, which is taken down only by the reply.
    if (!widget) return;
    // A copy, so the reply is charged and shown with the price and id that were sent, even if the
    // widget has been given another slot by then.
    const KitbagSlot slot = widget->kitbagSlot.value();
    menu::ShowBusy(true);
    // "coin" stands for paying in either currency; `Charge` picks the right one from the slot.
    const auto onReply = [this, widget, slot, paid = type == "coin"](const APIResponse& reply) {
        OnUnlocked(reply, widget, slot, paid);
    };
    ServerManager::Instance->ClaimKitBag(WhileAlive(this, onReply), type, slot._id);
}

void KitbagDataPanel::OnUnlocked(const APIResponse& reply, const Ref<KitbagSlotData>& widget,
                                 const KitbagSlot& slot, bool paid) {
    menu::ShowBusy(false);
    OnClick_ClosePanel();
    // An error and a reply that can't be read both end as no answer, so neither one touches the
    // wallet or the widget.
    const auto answer = reply.Error
                            ? std::nullopt
                            : json::TryRead<KitbagAvailableCardResponseData>(reply.ResponseData);
    if (!answer) return ShowClaimError(reply, OfferGems);

    if (paid) Charge(slot);
    if (answer->isTimerStarted && widget) {
        widget->kitbagSlot->isTimerStarted = true;
        widget->kitbagSlot->unlocksAt = answer->unlocksAt;
        // The status and `unlocksAt` have to be set before the redraw, which starts the countdown
        // only for a bag in progress.
        widget->currentUnlockStatus = KitbagUnlockStatus::InProgress;
        widget->ResetAndSetUI();
    }
    const Ref<KitbagSlotsPanel> row = ReferenceManager::Get<KitbagSlotsPanel>();
    // An opened bag leaves its slot, so the row is fetched again once the opening screen is
    // closed. A timer that has just started needs no fetch, as the widget was updated in place,
    // and the lesson about gems may follow.
    if (answer->availableCards) {
        KitbagPanel::Instance()->Register_OnKitbagClosed_Event(
            WhileAlive(row.Get(), &KitbagSlotsPanel::GetKitbagSlots));
        KitbagPanel::Instance()->SetKitbagOpenUI(slot, *answer->availableCards, {}, false);
    } else if (row) {
        row->ShowGemTutorial();
    }
}

}  // namespace game
