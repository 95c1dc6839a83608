/*
 * Stages the opening of a kit bag, from the closed bag to the layout of all its cards. Both entry
 * points fill availableCards and shopItems and call Begin, which resets the panel and plays the
 * intro. After that, canOpenSlotNow lets each tap on Open_Kitbag_Slots reveal one item, with an
 * index into each list marking the progress. A tap that finds nothing more calls Collect, which
 * brings up btn_Done; OnClick_Done then closes the panel and runs the registered actions.
 */
#include "game/cards/kit_bags/opening/kitbag_panel.h"

#include <algorithm>
#include <utility>

#include "game/cards/kit_bags/kitbag_layouts.h"
#include "game/cards/kit_bags/opening/kitbag_animator.h"
#include "game/cards/kit_bags/opening/reveal_flourish.h"
#include "game/cards/kit_bags/opening/shop_card_kit_pack.h"
#include "game/cards/kit_bags/slots/free_kit_bag_panel.h"
#include "game/cards/widgets/non_nft_kitbag_player_card.h"
#include "game/cards/widgets/player_card_ui_controller.h"
#include "game/home/screen/home_screen_ui_controller.h"
#include "game/home/top_bar/top_panel_ui_controller.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(KitbagPanel);

void KitbagPanel::Register_OnKitbagClosed_Event(std::function<void()> action) {
    OnKitbagClosed.Add(std::move(action));
}

void KitbagPanel::RunClosedActions() {
    // The event is emptied before it is raised, so an action that registers another one during the
    // call leaves it for the next closing.
    std::exchange(OnKitbagClosed, {}).Raise();
}

void KitbagPanel::SetKitbagOpenUI(const std::optional<KitbagSlot>& slot,
                                  std::vector<AvailableCard> cards,
                                  std::vector<ShopItemsResponse> rewards, bool isFreeKitBag) {
    availableCards = std::move(cards);
    shopItems = std::move(rewards);
    isFreeKitPack = isFreeKitBag;
    // Begin counts the items for its label, so the lists have to be filled by now. Without a slot,
    // a bag that isn't free takes the look at index 0.
    Begin(KitbagMode::NONVRD, isFreeKitBag ? kitbagLayouts->freeKitBag
                                           : kitbagLayouts->slotBags[slot ? slot->Grade() : 0]);
}

void KitbagPanel::SetKitbagOpenUIForVRD(const std::optional<KitBagOpeningResult>& result) {
    if (!result) {
        log::Error("Got null VRD kitbag ");
        // A caller waiting for the panel to close still gets its action, although the panel never
        // opened.
        return RunClosedActions();
    }
    // The loop below appends, so the contents of the last bag have to go first.
    availableCards.clear();
    shopItems.clear();
    isFreeKitPack = false;
    for (const KitBagSlotResult& item : result->kitBagSlotResults) {
        // Only cards are revealed for this kind of bag; other items of the result are passed over
        // and not counted.
        if (item.itemType != KitBagSlotItemType::Card) continue;
        availableCards.push_back(
            {.itemType = enums::Name(item.itemType),
             .cardType = static_cast<int>(item.cardType),
             .cardLevel = static_cast<int>(item.cardLevel),
             .cardId = item.cardId,
             .itemQuantity = item.itemQuantity,
             .isNewCard = DataBankManager::Instance()->Check_UpgradecardInCollection(item.cardId)});
    }
    Begin(KitbagMode::VRD, kitbagLayouts->Tradeable(KitbagLook::ArtOf(result->kitId)));
}

void KitbagPanel::Begin(KitbagMode mode, const KitbagLook& look) {
    kitbagMode = mode;
    currentSlotIndex = currentFreeRewIndex = 0;
    canOpenSlotNow = false;
    mkitbagAnimator->Clear();
    flourish->Hide();
    btn_Done->SetActive(false);
    go_Collection->SetActive(false);
    go_Stage->SetActive(true);
    go_TapToContinue->SetActive(true);
    kitbagPanel->SetActive(true);

    img_Bg->SetColor(look.glow);
    img_Effect->SetColor(look.glow);
    img_ClosedKitbag->SetSprite(look.Closed());
    img_Kitbag->SetSprite(look.Opened());
    img_Name->SetSprite(look.Label());
    Show_RemaningSlotCount();
    // Until the intro has ended, canOpenSlotNow stays false and taps reveal nothing.
    mkitbagAnimator->Start_Intro(WhileAlive(this, [this] { canOpenSlotNow = true; }));
}

void KitbagPanel::Show_RemaningSlotCount() {
    // With 5 cards of which 2 are out and 1 reward that is out, this is 5 - 2 + 1 - 1 = 3. Neither
    // index passes the size of its list, so the unsigned sum can't wrap.
    const size_t left =
        availableCards.size() - currentSlotIndex + shopItems.size() - currentFreeRewIndex;
    txt_SlotRemaining->SetText(left > 0 ? std::to_string(left) : "");
    txt_SlotRemaining->node->Parent()->SetActive(left > 0);
}

void KitbagPanel::Open_Kitbag_Slots() {
    // The first tap takes the hint away, even one that comes before the bag has opened.
    go_TapToContinue->SetActive(false);
    if (!canOpenSlotNow) return;
    bool shown = currentFreeRewIndex < shopItems.size();
    if (shown) SetShopCard(shopItems[currentFreeRewIndex++]);
    // Set_PlayerCard refuses a card without configuration, and the loop goes on to the next, so
    // such a card doesn't cost the player a tap. The index moves on either way.
    while (!shown && currentSlotIndex < availableCards.size())
        shown = Set_PlayerCard(availableCards[currentSlotIndex++]);
    Show_RemaningSlotCount();
    // Reached by the tap after the last item, by the first tap on an empty bag, or when all the
    // cards left were refused.
    if (!shown) Collect();
}

void KitbagPanel::SetShopCard(const ShopItemsResponse& item) {
    const Ref<ShopCardKitPack> card = Instantiate(rewardTemplate, mkitbagAnimator);
    card->ShowKitPackCard(item);
    // The animator keeps the card from here on, and its Clear destroys it.
    mkitbagAnimator->Do_CardMoveAnimation(card);
    flourish->GreetMoney();
}

bool KitbagPanel::Set_PlayerCard(const AvailableCard& granted) {
    const bool tradeable = kitbagMode == KitbagMode::VRD;
    const auto master = DataBankManager::Instance()->PlayerCardWithId(granted.cardId, tradeable);
    // Checked before anything is instantiated, so a refused card leaves the stage as it was.
    if (!master) {
        log::Error("The kit bag holds a card that the configuration lacks: {}", granted.cardId);
        return false;
    }
    if (tradeable) {
        const Ref<PlayerCard_UiController> card = Instantiate(upgradeCardTemplate, mkitbagAnimator);
        card->Set_UpgradableCard(*master, granted.itemQuantity, granted.isNewCard);
        mkitbagAnimator->Do_CardMoveAnimation(card);
    } else {
        const Ref<NonNftKitbagPlayerCard> card = Instantiate(freeCardTemplate, mkitbagAnimator);
        card->SetPlayerCardData(granted, *master);
        mkitbagAnimator->Do_CardMoveAnimation(card);
    }
    // The grade comes from the configuration, not from the granted record.
    flourish->Greet(master->card_grade);
    return true;
}

void KitbagPanel::Collect() {
    // One row while that is short, and else two of about the same length.
    constexpr int kWidest = 7;
    const int cards = static_cast<int>(availableCards.size() + shopItems.size());
    // 5 cards get 5 columns; 7 get (7 + 1) / 2 = 4, so rows of 4 and 3. From 15 cards on, the cap
    // of 7 holds and a third row begins.
    collectionGrid->columns = std::min(kWidest, cards < kWidest ? cards : (cards + 1) / 2);
    // Further taps must not start the layout a second time.
    canOpenSlotNow = false;
    go_Stage->SetActive(false);
    go_Collection->SetActive(true);
    mkitbagAnimator->Do_FinalCollection(WhileAlive(this, [this] { btn_Done->SetActive(true); }));
}

void KitbagPanel::OnClick_Done() {
    ORVA_SoundManager::Play_ButtonClick();
    mkitbagAnimator->Clear();
    if (isFreeKitPack) {
        // FreeKitBagPanel stores the next claim time when the claim succeeds but doesn't redraw
        // its slot then; this call makes the countdown appear.
        if (FreeKitBagPanel::Instance) FreeKitBagPanel::Instance->RefreshFreeKitBag();
        if (TopPanel_UiController::Instance)
            TopPanel_UiController::Instance->Refresh_NonVRD_Wallet();
    }
    // Hidden before the actions run: if one of them opened another bag, hiding afterwards would
    // close that one.
    kitbagPanel->SetActive(false);
    RunClosedActions();
    if (HomeScreenUiController::Instance)
        HomeScreenUiController::Instance->ShowOtherButtonsTutorial();
}

void KitbagPanel::Test_Kitbag() {
    std::vector<AvailableCard> cards;
    // These ids take the same path as real ones, so the configuration must have them or the taps
    // skip them.
    for (const char* code : {"BA-RK-2", "BW-RK-1"})
        cards.push_back({.itemType = "2",
                         .cardType = 1,
                         .cardLevel = 1,
                         .cardId = code,
                         .itemQuantity = 1,
                         .isNewCard = true});
    SetKitbagOpenUI(KitbagSlot(), std::move(cards), {}, false);
}

void KitbagPanel::Test_VRDKitbag() {
    SetKitbagOpenUIForVRD(test_VRDKitbag);
}

}  // namespace game
