#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/cards/records/kit_bag_records.h"

namespace game {

class BatCard_UiController;
class KitbagAnimation;
class PlayerCard_UiController;

/// Opens a tradeable kit bag, one item to a tap: the prefab Cards/KitbagOpener. A last tap but one
/// lays all the items out, and the last closes it.
class KitbagController : public Behaviour {
public:
    /// Cleared by a tap that reveals, and set again when its motion ends.
    bool canOpenSlotNow = false;

    /// If the server gives no items, the closed actions run and nothing is shown.
    void Open_Kitbag(const std::string& serverKitbagId);
    void Open_Kitbag(const std::optional<KitBagOpeningResult>& result);
    /// Shows the user's own team and bat, in the order of the result's items.
    void Set_WelcomeKitbag_VRD(const KitBagOpeningResult& result, int totalCards);
    /// Runs once, when the bag next closes. Wrap it in `WhileAlive`.
    void Register_OnKitbagClosed_Event(std::function<void()> action);

    void Open_Kitbag_Slots();
    /// By its index in the configuration.
    void OnLCikKitbag(int index);
    void Set_canOpenNow(bool value) { canOpenSlotNow = value; }
    void Show_SlotCount();

    // For trying the animation from a button.
    void Test_Kitbag(const std::string& kitArtName) { Setup_Kitbag(kitArtName); }
    void Test_CardAnimation();

private:
    void Awake() override;
    void Setup_Kitbag(const std::string& kitArtName);
    void Clean_This_Kitbag();
    void RunClosedActions();
    /// These give false for an item that can't be shown.
    bool Reveal(const KitBagSlotResult& item);
    bool RevealPlayerCard(const KitBagSlotResult& item);
    void RevealMoney(const KitBagSlotResult& item);
    void RevealBat();

    Ref<KitbagAnimation> m_kitbag_Animation;
    Ref<Node> panel_Kitbag, cardStartLocation, coinTemplate, cashTemplate;
    Ref<PlayerCard_UiController> playerCardTemplate;
    Ref<BatCard_UiController> batCardTemplate;
    Ref<ui::Label> txt_SlotLeft;

    std::optional<KitBagOpeningResult> m_KitBagOpeningResult;
    int currentSlotIndex = 0, welcomeKitbagTotalCards = 0;
    bool isThisWelcomeKitbag = false;
    Event<> OnKitbagClosed;

    REFLECT(KitbagController, m_kitbag_Animation, panel_Kitbag, cardStartLocation, coinTemplate,
            cashTemplate, playerCardTemplate, batCardTemplate, txt_SlotLeft, Open_Kitbag_Slots,
            OnLCikKitbag, Test_Kitbag, Test_CardAnimation);
};

}  // namespace game
