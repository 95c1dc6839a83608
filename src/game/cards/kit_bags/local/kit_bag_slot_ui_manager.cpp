/*
 * Switches a slot between its empty, locked, running and ready faces and keeps its price of
 * opening. Each SetUp method goes through ShowFace, which stops any countdown before the new face
 * appears. A running slot then starts CountDown, which refreshes the time and price from the
 * server clock. Two prices are held: currentUnlockGemCount2 follows the countdown, and
 * currentUnlockGemCount is the fixed one.
 */
#include "game/cards/kit_bags/local/kit_bag_slot_ui_manager.h"

#include "game/cards/kit_bags/kitbag_layouts.h"
#include "game/cards/kit_bags/kitbag_texts.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(KitBagSlotUiManager);

void KitBagSlotUiManager::ShowFace(const Ref<Node>& face) {
    // A countdown left running would keep writing the old bag's time and price into the labels.
    countdown.Stop();
    for (const Ref<Node>& each : {emptySlotItem, lockedSlotItem, runningSlotItem, readySlotItem})
        each->SetActive(each == face);
    // The empty face has no bag picture, and the "OPEN" line appears just for locked and ready
    // bags.
    kitImage->SetActive(face != emptySlotItem);
    txt_OpenKitbagName->SetActive(face == lockedSlotItem || face == readySlotItem);
}

void KitBagSlotUiManager::ShowBag(const Ref<Node>& face, const std::string& kitName,
                                  const std::string& kitId, int slot) {
    ShowFace(face);
    mySlotId = slot;
    // The kit id doubles as the name of the art, so it must match a picture in the Closed folder.
    kitImage->SetSprite(KitbagLook{kitId}.Closed());
    txt_OpenKitbagName->SetText("OPEN " + kitName);
}

void KitBagSlotUiManager::SetUpLockedItem(TimeSpan lockedTime, const std::string& kitName,
                                          int unlockGemCount, const std::string& kitId, int slot) {
    ShowBag(lockedSlotItem, kitName, kitId, slot);
    lockedTimeText->SetText(kitbag_texts::LockedTime(lockedTime));
    currentUnlockGemCount = unlockGemCount;
    runningUnlockGemsText->SetText(std::to_string(unlockGemCount));
}

void KitBagSlotUiManager::SetUpRunningItem(DateTime unlockMoment, int fullPrice, int totalSeconds,
                                           const std::string& kitName, const std::string& kitId,
                                           int slot) {
    ShowBag(runningSlotItem, kitName, kitId, slot);
    // Started after ShowBag, which would otherwise stop it again through ShowFace.
    countdown = StartTask(CountDown(unlockMoment, fullPrice, totalSeconds));
    currentUnlockGemCount = currentUnlockGemCount2;
}

void KitBagSlotUiManager::SetUpReadyItem(const std::string& kitName, const std::string& kitId,
                                         int slot) {
    ShowBag(readySlotItem, kitName, kitId, slot);
}

Routine KitBagSlotUiManager::CountDown(DateTime unlockMoment, int fullPrice, int totalSeconds) {
    // Reads the server time afresh on each pass, so the countdown does not drift with the length
    // of the waits.
    const auto timeLeft = [unlockMoment] {
        return unlockMoment - DataBankManager::Instance()->GetServerTime();
    };
    // If the moment has already passed, the loop is skipped and the labels are cleared straight
    // away.
    for (TimeSpan left = timeLeft(); left > TimeSpan(); left = timeLeft()) {
        // The price is stored before it is shown, so the number on the label and the one that
        // Get_Finale_Kitbag_OpenPrice returns for a running slot are the same.
        currentUnlockGemCount2 = kitbag_texts::UnlockNowPrice(left, totalSeconds, fullPrice);
        runningTimeText->SetText(kitbag_texts::Countdown(left));
        runningUnlockGemsText->SetText(std::to_string(currentUnlockGemCount2));
        // Two passes a second, so that the seconds on show lag by no more than about half a
        // second.
        co_await Seconds(0.5f);
    }
    runningTimeText->SetText({});
    runningUnlockGemsText->SetText({});
}

void KitBagSlotUiManager::UnlockItemClicked() {
    // Without a countdown the price from SetUpLockedItem stands.
    if (countdown.IsRunning()) currentUnlockGemCount = currentUnlockGemCount2;
}

int KitBagSlotUiManager::Get_Finale_Kitbag_OpenPrice() const {
    // The store's status for this slot decides, not the countdown handle. mySlotId comes from
    // ShowBag, so a bag must have been set up for the answer to concern the right slot.
    const bool running =
        DataBankManager::Instance()->KitBagSlotStatusAtSlot(mySlotId) == KitBagSlotStatus::Running;
    return running ? currentUnlockGemCount2 : currentUnlockGemCount;
}

}  // namespace game
