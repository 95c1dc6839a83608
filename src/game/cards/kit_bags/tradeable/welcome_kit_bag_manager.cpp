/*
 * Builds the welcome bag from the user's team when the scene wakes, and hands it to the
 * `KitbagController` when the user opens it. `welcomeItems` carries it between the two steps, and
 * stays empty if there is nothing to present.
 */
#include "game/cards/kit_bags/tradeable/welcome_kit_bag_manager.h"

#include <utility>

#include "game/cards/kit_bags/tradeable/kitbag_controller.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/card.h"
#include "game/cards/records/player_card.h"
#include "game/cards/records/save_card_data.h"
#include "game/cards/screen/team_layout.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(WelcomeKitBag_Manager);

void WelcomeKitBag_Manager::Awake() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    if (store->User().is_VRD_WelcomeKit_Opened) return;
    auto& items = welcomeItems.kitBagSlotResults;
    for (const SaveCardData& card : store->GetMyVRDTeam()) {
        const auto master = store->PlayerCardWithId(card.cardId, true);
        // Cards unknown to the configuration are left out, and the team's places cap the players;
        // the bat below is added beyond that cap.
        if (!master || items.size() == TeamLayout::kPlaces) continue;
        log::Info("saving VRD Welcome Kitbag :{}", card.name);
        items.push_back({KitBagSlotItemType::Card, CardType::PlayerCard, master->card_grade,
                         master->unique_id, store->Get_UpgradableCardsCount(master->unique_id)});
    }
    // Tested before the bat is added, so a bat alone makes no bag. The players must come first,
    // because the controller uses an item's index as the index into the team.
    if (items.empty()) return;
    if (panel_WelcomePopup) panel_WelcomePopup->SetActive(false);
    if (const BatCardData bat = store->Get_TeamBat(); !bat.orva_id.empty()) {
        items.push_back({.itemType = KitBagSlotItemType::Card,
                         .cardType = CardType::BatCard,
                         .cardId = bat.cardId});
    }
}

void WelcomeKitBag_Manager::Open_WelcomeKitbag() {
    // Taking the items out leaves the member empty, so a second call does nothing.
    const KitBagOpeningResult bag = std::exchange(welcomeItems, {});
    if (bag.kitBagSlotResults.empty()) return;
    // Registered before opening, and run only on closing. The action captures nothing, so it needs
    // no `WhileAlive`.
    kitbagController->Register_OnKitbagClosed_Event(
        [] { DataBankManager::Instance()->Set_WelcomeKit_VRD(); });
    kitbagController->Set_WelcomeKitbag_VRD(bag, static_cast<int>(bag.kitBagSlotResults.size()));
}

}  // namespace game
