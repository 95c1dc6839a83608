#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/session/net/api_response.h"

namespace game {

class KitbagLayouts;

/// The slot of the kit pack that the server gives away every few hours.
class FreeKitBagPanel : public Behaviour {
public:
    static inline Ref<FreeKitBagPanel> Instance;

    /// A text that is empty, or no time, means that the pack is ready.
    void GetFreeKitbagData(const std::string& nextClaimTime);
    /// The same with the time that the home badges keep.
    void RefreshFreeKitBag();
    void OnClick_ShowKitbagData();
    void UnlockKitbag();
    bool CheckIsTimerDone() const;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override { RestartTimer(); }
    void ResetUI();
    void RestartTimer();
    Routine RefreshTimerUI();
    void OnClaimed(const APIResponse& reply);

    Ref<KitbagLayouts> kitbagLayouts;
    Ref<ui::Image> img_SlotHolder;
    Ref<ui::Label> text_Time;
    Ref<Node> btn_Open;
    /// `Waiting` until the server has been heard.
    KitbagUnlockStatus kitbagStatus = KitbagUnlockStatus::Waiting;
    DateTime localUnlockTime;
    RoutineHandle timer;

    REFLECT(FreeKitBagPanel, kitbagLayouts, img_SlotHolder, text_Time, btn_Open,
            OnClick_ShowKitbagData);
};

}  // namespace game
