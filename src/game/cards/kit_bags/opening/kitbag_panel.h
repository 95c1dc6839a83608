#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"
#include "game/cards/records/available_card.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/foundation/util/singleton.h"
#include "game/home/store/shop_records.h"

namespace game {

class KitbagAnimator;
class KitbagLayouts;
class NonNftKitbagPlayerCard;
class PlayerCard_UiController;
class RevealFlourish;
class ShopCardKitPack;
struct KitbagLook;

/// Shows what was in a kit bag, one card to a tap: the prefab Cards/KitbagOpening.
class KitbagPanel : public Singleton<KitbagPanel> {
public:
    enum class KitbagMode { NONVRD, VRD };

    /// A bag from a slot, or the free kit pack, whose rewards come out first.
    void SetKitbagOpenUI(const std::optional<KitbagSlot>& slot, std::vector<AvailableCard> cards,
                         std::vector<ShopItemsResponse> rewards, bool isFreeKitBag);
    /// Without a result nothing is shown, and the closed actions run at once.
    void SetKitbagOpenUIForVRD(const std::optional<KitBagOpeningResult>& result);
    /// Runs once, when the panel next closes. Wrap it in `WhileAlive`.
    void Register_OnKitbagClosed_Event(std::function<void()> action);

    void Open_Kitbag_Slots();
    void OnClick_Done();

    // For trying the panel from a button.
    void Test_Kitbag();
    void Test_VRDKitbag();

private:
    void Begin(KitbagMode mode, const KitbagLook& look);
    void Show_RemaningSlotCount();
    void SetShopCard(const ShopItemsResponse& item);
    /// False for a card that the configuration does not have.
    bool Set_PlayerCard(const AvailableCard& granted);
    void Collect();
    void RunClosedActions();

    Ref<KitbagLayouts> kitbagLayouts;
    Ref<KitbagAnimator> mkitbagAnimator;
    Ref<RevealFlourish> flourish;
    Ref<Node> kitbagPanel, go_Stage, go_Collection, go_TapToContinue, btn_Done;
    Ref<ui::Image> img_Bg, img_Effect, img_ClosedKitbag, img_Kitbag, img_Name;
    Ref<ui::Grid> collectionGrid;
    Ref<ui::Label> txt_SlotRemaining;
    Ref<NonNftKitbagPlayerCard> freeCardTemplate;
    Ref<PlayerCard_UiController> upgradeCardTemplate;
    Ref<ShopCardKitPack> rewardTemplate;

    KitbagMode kitbagMode = KitbagMode::NONVRD;
    bool isFreeKitPack = false, canOpenSlotNow = false;
    std::vector<AvailableCard> availableCards;
    std::vector<ShopItemsResponse> shopItems;
    size_t currentSlotIndex = 0, currentFreeRewIndex = 0;
    Event<> OnKitbagClosed;
    KitBagOpeningResult test_VRDKitbag;

    REFLECT(KitbagPanel, kitbagLayouts, mkitbagAnimator, flourish, kitbagPanel, go_Stage,
            go_Collection, go_TapToContinue, btn_Done, img_Bg, img_Effect, img_ClosedKitbag,
            img_Kitbag, img_Name, collectionGrid, txt_SlotRemaining, freeCardTemplate,
            upgradeCardTemplate, rewardTemplate, test_VRDKitbag, Open_Kitbag_Slots, OnClick_Done,
            Test_Kitbag, Test_VRDKitbag);
};

}  // namespace game
