#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"
#include "game/cards/records/kit_bag_records.h"

namespace game {

class KitbagLayouts;
class ShineSweep;

/// One slot of the row: the prefab Cards/KitbagSlot. A copy of it counts down by itself.
class KitbagSlotData : public Behaviour {
public:
    /// None for an empty slot.
    std::optional<KitbagSlot> kitbagSlot;
    KitbagUnlockStatus currentUnlockStatus = KitbagUnlockStatus::Waiting;

    void SetUI(const std::optional<KitbagSlot>& slot, Ref<ui::Image> holder);
    /// Draws `currentUnlockStatus`, and counts down while it is in progress.
    void ResetAndSetUI();
    /// Opens a bag that is ready; shows the details of any other.
    void OnClick_ShowKitbagData();
    std::string GetTimeLeft() const;
    bool CheckIsTimerDone() const { return TimeLeft() <= TimeSpan(); }
    void IsInteractable(bool value) { button->SetInteractable(value); }

private:
    void OnEnable() override { ResetAndSetUI(); }
    TimeSpan TimeLeft() const;
    Routine RefreshTimerUI();

    Ref<KitbagLayouts> kitbagLayouts;
    Ref<ui::Button> button;
    Ref<ui::Image> img_Kitbag;
    Ref<Node> img_freeSlot, text_OpenNow, btn_Open, btn_OpenWithCoins, btn_Unlock;
    Ref<ui::Label> text_Time, text_Price;
    Ref<ShineSweep> shineeffect;
    OptionalRef<ui::Image> img_Slot;
    RoutineHandle timer;

    REFLECT(KitbagSlotData, kitbagSlot, currentUnlockStatus, kitbagLayouts, button, img_Kitbag,
            img_freeSlot, text_OpenNow, btn_Open, btn_OpenWithCoins, btn_Unlock, text_Time,
            text_Price, shineeffect, img_Slot, OnClick_ShowKitbagData);
};

}  // namespace game
