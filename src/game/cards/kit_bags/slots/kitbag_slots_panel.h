#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/session/net/api_response.h"

namespace game {

class KitbagSlotData;

/// The row of kit-bag slots on the home screen: the prefab Cards/KitbagSlots.
class KitbagSlotsPanel : public Behaviour {
public:
    /// Builds the row anew from the server's answer.
    void GetKitbagSlots();
    void ShowGemTutorial();

private:
    void Start() override { GetKitbagSlots(); }
    void OnSlots(const APIResponse& reply);
    void ClearSlots();
    void ShowLoading(bool loading);
    bool FirstSlotHasBag() const;
    void ShowKitBagTutorial();
    std::function<void()> TapOnFirstSlot();

    /// A holder's one authored child is its loading indicator; the slot's widget comes second.
    std::vector<Ref<ui::Image>> img_SlotHolders;
    Ref<KitbagSlotData> slotTemplate;
    std::vector<Ref<KitbagSlotData>> kitbagSlotsData;

    REFLECT(KitbagSlotsPanel, img_SlotHolders, slotTemplate, GetKitbagSlots);
};

}  // namespace game
