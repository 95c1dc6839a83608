#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/session/net/api_response.h"

namespace game {

class KitbagPopup_Animation;

/// The popup of a slot that is kept in the user record: the prefab Cards/Local/SlotPopup.
class KitbagInfoPopup_Manager : public Behaviour {
public:
    /// The two labels are the slot widget's own; the popup keeps copying them.
    void SetUpPanel(Ref<ui::Label> unlockGemsRef, int slotId, Ref<ui::Label> timeTextRef);

    void OnClick_StartUnclock();
    void OnClick_WatchVideo();
    /// Only acknowledges the tap: these slots can't be paid for.
    void OnClicK_OpenWitCash();
    /// Takes an hour off the timer, or opens a bag that has less than that to go.
    void OnWatchVideoComplete();
    void OnKitbagReduceTime_Callback(const APIResponse& reply);

private:
    void Update() override;
    void OnDisable() override { canTimerRun = false; }
    void ShowSlotTime();
    ORVA_KitBag SelectedBag() const;

    Ref<KitbagPopup_Animation> m_kitbagPopupAnimation;
    Ref<ui::Image> img_Kitbag;
    Ref<ui::Label> txt_KitName, txt_TotalCards, txt_TotalCards_Inside, txt_CashAmount,
        txt_WatchVideoStatus, txt_RemainingTime;
    Ref<Node> btn_WatchVideo, btn_OpenByCash, btn_unlock;

    Ref<ui::Label> slotTimeRefText, slotUnlockCashRefText;
    int selectedSlotIndex = 0;
    bool canTimerRun = false;

    REFLECT(KitbagInfoPopup_Manager, m_kitbagPopupAnimation, img_Kitbag, txt_KitName,
            txt_TotalCards, txt_TotalCards_Inside, txt_CashAmount, txt_WatchVideoStatus,
            txt_RemainingTime, btn_WatchVideo, btn_OpenByCash, btn_unlock, OnClick_StartUnclock,
            OnClick_WatchVideo, OnClicK_OpenWitCash);
};

}  // namespace game
