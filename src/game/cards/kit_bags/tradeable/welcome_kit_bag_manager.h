#pragma once

#include "engine/scene/behaviour.h"
#include "game/cards/records/kit_bag_records.h"

namespace game {

class KitbagController;

/// Presents the tradeable team as a kit bag, to a user who has not yet been shown it.
class WelcomeKitBag_Manager : public Behaviour {
public:
    /// Does nothing if there is no such bag. Once it has been closed, it is not offered again.
    void Open_WelcomeKitbag();

private:
    void Awake() override;

    OptionalRef<Node> panel_WelcomePopup;
    Ref<KitbagController> kitbagController;
    KitBagOpeningResult welcomeItems;

    REFLECT(WelcomeKitBag_Manager, panel_WelcomePopup, kitbagController, Open_WelcomeKitbag);
};

}  // namespace game
