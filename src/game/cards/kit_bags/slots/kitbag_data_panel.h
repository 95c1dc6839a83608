#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/foundation/util/singleton.h"
#include "game/session/net/api_response.h"

namespace game {

class KitbagLayouts;
class KitbagSlotData;

/// The popup of a slot's kit bag, and the one place where such a bag is unlocked or opened on the
/// server: the prefab Cards/KitbagDetails.
class KitbagDataPanel : public Singleton<KitbagDataPanel> {
public:
    void SetDataAndUI(Ref<KitbagSlotData> widget);
    /// "time" starts the timer or opens a bag that is ready; "coin" pays and opens, in either
    /// currency. Without a widget, it is the bag on show.
    void UnlockKitbag(const std::string& type, Ref<KitbagSlotData> widget = nullptr);

    void OnClick_UnlockWithTime();
    void OnClick_UnlockWithAmount();
    void OnClick_ClosePanel();

private:
    void Update() override;
    void SetContainCards(const CardQuantity& quantity);
    void ShowTimerAndChoices();
    void OnUnlocked(const APIResponse& reply, const Ref<KitbagSlotData>& widget,
                    const KitbagSlot& slot, bool paid);
    /// Whether the wallet holds the price of opening the bag now.
    static bool CanPay(const KitbagSlot& slot);
    void CloseForTheOtherLessons();

    Ref<KitbagLayouts> kitbagLayouts;
    Ref<Node> kitbagDataPanel, panel_UnlcokByTime, panel_UnlcokByGem, btn_UnlockWithTime,
        btn_UnlockWithAmount;
    Ref<ui::Image> img_Bg, img_Kitbag, img_Name;
    /// By grade.
    std::array<Ref<Node>, 4> kitbagCardContainers;
    std::array<Ref<ui::Label>, 4> text_cardsCount;
    Ref<ui::Label> text_TimerMessage, text_Timer, txt_UnlockByGems, txt_TimeButton,
        txt_AmountButton;
    Ref<KitbagSlotData> kitbagSlotData;

    REFLECT(KitbagDataPanel, kitbagLayouts, kitbagDataPanel, panel_UnlcokByTime, panel_UnlcokByGem,
            btn_UnlockWithTime, btn_UnlockWithAmount, img_Bg, img_Kitbag, img_Name,
            kitbagCardContainers, text_cardsCount, text_TimerMessage, text_Timer, txt_UnlockByGems,
            txt_TimeButton, txt_AmountButton, OnClick_UnlockWithTime, OnClick_UnlockWithAmount,
            OnClick_ClosePanel);
};

}  // namespace game
