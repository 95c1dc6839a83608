/*
 * Fetches the bags from the server and fills the row with one widget per holder, then raises the
 * tutorial cue that fits the first slot. `GetKitbagSlots` empties the row and asks, and `OnSlots`
 * builds it from the reply. The tutorial functions look only at the first widget, so they must run
 * after the row is built.
 */
#include "game/cards/kit_bags/slots/kitbag_slots_panel.h"

#include <optional>

#include "engine/core/json_records.h"
#include "game/cards/card_tutorial_cues.h"
#include "game/cards/kit_bags/slots/kitbag_slot_data.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"
#include "game/session/facade/server_manager.h"

namespace game {

REGISTER(KitbagSlotsPanel);

void KitbagSlotsPanel::GetKitbagSlots() {
    ClearSlots();
    ShowLoading(true);
    ServerManager::Instance->GetAvailableKitbags(WhileAlive(this, &KitbagSlotsPanel::OnSlots));
}

void KitbagSlotsPanel::ClearSlots() {
    for (const Ref<KitbagSlotData>& widget : kitbagSlotsData) DestroyNow(widget->node);
    kitbagSlotsData.clear();
}

void KitbagSlotsPanel::ShowLoading(bool loading) {
    for (const Ref<ui::Image>& holder : img_SlotHolders) holder->node->Child(0)->SetActive(loading);
}

void KitbagSlotsPanel::OnSlots(const APIResponse& reply) {
    const auto read =
        reply.Error ? std::nullopt : json::TryRead<KitbagSlotsResponseData>(reply.ResponseData);
    if (!read) {
        log::Error("GetAvailableKitbags: {}", reply.Message());
        // The row is empty here, so during the first kit bag lesson this raises the cue that turns
        // the tutorial off.
        return ShowKitBagTutorial();  // It holds the screen until it has heard of the slots.
    }
    // Cleared again, because two requests may be under way and each reply would otherwise add its
    // own widgets.
    ClearSlots();
    for (size_t i = 0; i < img_SlotHolders.size(); ++i) {
        const Ref<KitbagSlotData> widget =
            kitbagSlotsData.emplace_back(Instantiate(slotTemplate, img_SlotHolders[i]));
        // Holders beyond the server's list get an empty slot: with four holders and two bags, the
        // last two are empty. Bags beyond the holders are not shown.
        widget->SetUI(
            i < read->slotDetails.size() ? std::optional(read->slotDetails[i]) : std::nullopt,
            img_SlotHolders[i]);
    }
    ShowLoading(false);
    ShowKitBagTutorial();
}

std::function<void()> KitbagSlotsPanel::TapOnFirstSlot() {
    // `front()` needs a row that isn't empty; both callers make sure of it through
    // `FirstSlotHasBag`.
    return WhileAlive(kitbagSlotsData.front().Get(), &KitbagSlotData::OnClick_ShowKitbagData);
}

bool KitbagSlotsPanel::FirstSlotHasBag() const {
    if (kitbagSlotsData.empty()) return false;
    const auto& slot = kitbagSlotsData.front()->kitbagSlot;
    // A slot can be present in the reply and still hold no bag, which its empty `kitbagId` tells.
    return slot && !slot->kitbagId.empty();
}

void KitbagSlotsPanel::ShowKitBagTutorial() {
    if (CardTutorialCues::Due() != CardTutorialCues::Lesson::FirstKitBag) return;
    if (!FirstSlotHasBag()) return CardTutorialCues::TurnOffTutorialBeforeKitBag.Raise();
    CardTutorialCues::OpenKitBag.Raise(img_SlotHolders.front()->node, TapOnFirstSlot());
}

void KitbagSlotsPanel::ShowGemTutorial() {
    if (CardTutorialCues::Due() != CardTutorialCues::Lesson::Gems || !FirstSlotHasBag()) return;
    CardTutorialCues::SkipByGems.Raise(img_SlotHolders.front()->node, TapOnFirstSlot());
}

}  // namespace game
