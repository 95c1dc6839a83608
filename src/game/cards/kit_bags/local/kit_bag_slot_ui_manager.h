#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// One of the slots that are kept in the user record: the prefab Cards/Local/Slot. It shows one of
/// four faces, and its price of opening falls with the time that is left.
class KitBagSlotUiManager : public Behaviour {
public:
    Ref<ui::Label> runningTimeText, runningUnlockGemsText;

    void SetUpEmptyItem() { ShowFace(emptySlotItem); }
    void SetUpLockedItem(TimeSpan lockedTime, const std::string& kitName, int unlockGemCount,
                         const std::string& kitId, int slot);
    void SetUpRunningItem(DateTime unlockMoment, int fullPrice, int totalSeconds,
                          const std::string& kitName, const std::string& kitId, int slot);
    void SetUpReadyItem(const std::string& kitName, const std::string& kitId, int slot);

    /// Fixes the price at what is on show.
    void UnlockItemClicked();
    int Get_Finale_Kitbag_OpenPrice() const;
    void Show_Highligter(bool isActive) { go_highliter->SetActive(isActive); }

private:
    void Awake() override { SetUpEmptyItem(); }
    void ShowFace(const Ref<Node>& face);
    void ShowBag(const Ref<Node>& face, const std::string& kitName, const std::string& kitId,
                 int slot);
    Routine CountDown(DateTime unlockMoment, int fullPrice, int totalSeconds);

    Ref<Node> emptySlotItem, lockedSlotItem, runningSlotItem, readySlotItem, go_highliter;
    Ref<ui::Label> lockedTimeText, txt_OpenKitbagName;
    Ref<ui::Image> kitImage;

    int mySlotId = 0;
    /// The price as it was fixed, and as it was at the last tick.
    int currentUnlockGemCount = 0, currentUnlockGemCount2 = 0;
    RoutineHandle countdown;

    REFLECT(KitBagSlotUiManager, runningTimeText, runningUnlockGemsText, emptySlotItem,
            lockedSlotItem, runningSlotItem, readySlotItem, go_highliter, lockedTimeText,
            txt_OpenKitbagName, kitImage, UnlockItemClicked);
};

}  // namespace game
