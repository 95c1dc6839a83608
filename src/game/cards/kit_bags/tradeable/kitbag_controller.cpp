/*
 * Steps through the items of an opened bag, one to a tap, then lays them all out and closes. A bag
 * comes from the server by id or from `Set_WelcomeKitbag_VRD`, and both ways meet in the
 * `Open_Kitbag` that takes a result, which stores it and starts the intro. From then on taps drive
 * `Open_Kitbag_Slots`: `currentSlotIndex` tells the stage reached, and `canOpenSlotNow` holds back
 * the next step while the last one is still moving.
 */
#include "game/cards/kit_bags/tradeable/kitbag_controller.h"

#include <utility>
#include <vector>

#include "game/cards/kit_bags/kitbag_layouts.h"
#include "game/cards/kit_bags/tradeable/kitbag_animation.h"
#include "game/cards/kit_bags/tradeable/kitbag_player_card_ui_controller.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/card.h"
#include "game/cards/records/player_card.h"
#include "game/cards/records/user_player_card.h"
#include "game/cards/widgets/bat_card_ui_controller.h"
#include "game/cards/widgets/player_card_ui_controller.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(KitbagController);

void KitbagController::Awake() {
    DataBankManager::Instance()->OnKitbagReleased.Add(
        this, [this](const std::string& id) { Open_Kitbag(id); });
}

void KitbagController::Register_OnKitbagClosed_Event(std::function<void()> action) {
    OnKitbagClosed.Add(std::move(action));
}

void KitbagController::RunClosedActions() {
    // The list is emptied before it is raised, so each action runs once, and one registered by a
    // running action waits for the next bag.
    std::exchange(OnKitbagClosed, {}).Raise();
}

void KitbagController::OnLCikKitbag(int index) {
    Open_Kitbag(DataBankManager::Instance()->Config().kitbagConfigs.at(index)._id);
}

void KitbagController::Open_Kitbag(const std::string& serverKitbagId) {
    // Hides any earlier bag while the request is pending, and clears the welcome flag so that the
    // reply is treated as an ordinary bag.
    Clean_This_Kitbag();
    ServerManager::Instance->GetKidBag(
        serverKitbagId, WhileAlive(this, [this](const std::optional<KitBagOpeningResult>& result) {
            Open_Kitbag(result);
        }));
}

void KitbagController::Set_WelcomeKitbag_VRD(const KitBagOpeningResult& result, int totalCards) {
    log::Info("Setting The VRD Welcome Kitbag ");
    // Both are set before `Open_Kitbag`, which picks the art and the slot count by them. Calling
    // `Clean_This_Kitbag` in between would clear the flag.
    isThisWelcomeKitbag = true;
    welcomeKitbagTotalCards = totalCards;
    Open_Kitbag(std::optional(result));
}

void KitbagController::Open_Kitbag(const std::optional<KitBagOpeningResult>& result) {
    if (!result || result->kitBagSlotResults.empty()) {
        log::Error("Null Result From server Boy....Check it out, immidiatlly!!!");
        // Cleaning comes before the actions, because an action may open another bag, whose state a
        // later cleaning would wipe.
        Clean_This_Kitbag();
        return RunClosedActions();
    }
    m_KitBagOpeningResult = result;
    Setup_Kitbag(isThisWelcomeKitbag ? "WelcomeKitbag_VRD" : KitbagLook::ArtOf(result->kitId));
}

void KitbagController::Setup_Kitbag(const std::string& kitArtName) {
    currentSlotIndex = 0;
    // Taps during the intro hurry it along instead of revealing an item; the animation sets this
    // again when its step ends.
    canOpenSlotNow = false;
    panel_Kitbag->SetActive(true);
    m_kitbag_Animation->Start_Kitbag_Animation(kitArtName);
    Show_SlotCount();
}

void KitbagController::Test_CardAnimation() {
    m_kitbag_Animation->Show_SingleCard_Animation(
        Instantiate(playerCardTemplate, cardStartLocation));
}

void KitbagController::Show_SlotCount() {
    const int items = m_KitBagOpeningResult
                          ? static_cast<int>(m_KitBagOpeningResult->kitBagSlotResults.size())
                          : 0;
    // With 5 items and 2 already passed this gives "+3". Once all the cards are laid out the index
    // is one past the size, so the result is -1 and the badge is hidden.
    const int left = (isThisWelcomeKitbag ? welcomeKitbagTotalCards : items) - currentSlotIndex;
    txt_SlotLeft->node->Parent()->SetActive(left > 0);
    txt_SlotLeft->SetText(fmt::format("+{}", left));
}

void KitbagController::Clean_This_Kitbag() {
    isThisWelcomeKitbag = false;
    panel_Kitbag->SetActive(false);
    m_kitbag_Animation->Destroy_UI();
    m_KitBagOpeningResult.reset();
}

// With 3 showable items, taps 1 to 3 reveal them and leave the index at 3, tap 4 lays them all out
// and moves it to 4, and tap 5 finds 4 > 3 and closes. Taps made while something is moving only
// speed it up and don't count.
void KitbagController::Open_Kitbag_Slots() {
    if (!canOpenSlotNow) {
        m_kitbag_Animation->SpeedUp_PlayercardAnimation();
        return m_kitbag_Animation->SpeedUp_ShowAll();
    }
    canOpenSlotNow = false;
    if (!m_KitBagOpeningResult) {
        Clean_This_Kitbag();
        // The actions are dropped, not run, since no bag was presented; the welcome bag's action,
        // for one, records that it has been opened.
        OnKitbagClosed.RemoveAll();
        return log::Info("No Kitbag Found, Closing now without saving any Data");
    }
    // Refers into the stored result, which `Clean_This_Kitbag` destroys, so `items` must not be
    // used after that call.
    const auto& items = m_KitBagOpeningResult->kitBagSlotResults;
    if (currentSlotIndex > std::ssize(items)) {
        Clean_This_Kitbag();
        return RunClosedActions();
    }
    // Items that can't be shown are passed over within the same tap. If none is left to show, that
    // tap goes straight on to the full layout.
    while (currentSlotIndex < std::ssize(items)) {
        const bool shown = Reveal(items[currentSlotIndex]);
        ++currentSlotIndex;
        if (shown) return;
    }
    // Moves the index past the size, which is how the next tap knows that it has to close.
    ++currentSlotIndex;
    m_kitbag_Animation->Show_ALLcards();
}

bool KitbagController::Reveal(const KitBagSlotResult& item) {
    switch (item.itemType) {
        case KitBagSlotItemType::Coins:
        case KitBagSlotItemType::CoinReward:
        case KitBagSlotItemType::Cash: RevealMoney(item); return true;
        case KitBagSlotItemType::BunchOfCards: return RevealPlayerCard(item);
        case KitBagSlotItemType::Card:
            if (item.cardType == CardType::PlayerCard) return RevealPlayerCard(item);
            if (item.cardType != CardType::BatCard) return false;
            RevealBat();
            return true;
    }
    return false;
}

void KitbagController::RevealMoney(const KitBagSlotResult& item) {
    const bool cash = item.itemType == KitBagSlotItemType::Cash;
    const Ref<Node> card = Instantiate(cash ? cashTemplate : coinTemplate, cardStartLocation);
    card->SetActive(true);
    card->GetInChildren<ui::Label>()->SetText(fmt::format("X{}", item.itemQuantity));
    cash ? m_kitbag_Animation->Set_SingleCashCard_data(item.itemQuantity, card)
         : m_kitbag_Animation->Set_SingleCoinCard_data(item.itemQuantity, card);
    m_kitbag_Animation->Show_SingleCard_Animation(card);
}

bool KitbagController::RevealPlayerCard(const KitBagSlotResult& item) {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const auto master = store->PlayerCardWithId(item.cardId, true);
    // A welcome bag shows the team's card at the current index but takes the sound from the item's
    // own master card, so the items and the team must be in the same order.
    const auto team =
        isThisWelcomeKitbag ? store->Get_MyTeam_UPCList() : std::vector<UserPlayerCard>();
    // Checked before anything is instantiated, so a skipped item leaves no stray card behind.
    if (!master || (isThisWelcomeKitbag && currentSlotIndex >= std::ssize(team))) return false;

    const Ref<PlayerCard_UiController> card = Instantiate(playerCardTemplate, cardStartLocation);
    if (isThisWelcomeKitbag) {
        card->SetUpCard(team[currentSlotIndex]);
        m_kitbag_Animation->Play_PlayerCard_SFX(master->card_grade);
    } else {
        card->Set_UpgradableCard(*master, item.itemQuantity,
                                 store->Check_UpgradecardInCollection(master->unique_id));
        m_kitbag_Animation->Play_UpgradableCard_SFX();
    }
    // The template may lack this component, and then the card is shown without these labels. A
    // welcome card gets the new label and its own counter, any other the granted quantity.
    if (const auto granted = card->node->Get<KitbagPlayerCard_UiController>()) {
        granted->Set_NewLabel(isThisWelcomeKitbag);
        granted->Set_Quantity(item.itemQuantity);
        granted->Show_CardInfo_From_Kitbag(!isThisWelcomeKitbag);
    }
    m_kitbag_Animation->Set_Single_playerCard(
        card, card->Get_PlayerName(), card->Get_PlayerCard_Rarity(), card->Get_Player_Speciality());
    m_kitbag_Animation->Show_SingleCard_Animation(card);
    return true;
}

// Takes no item, because the bat shown is the one in the user's team. If it has no properties,
// defaults stand in and its type and category are empty.
void KitbagController::RevealBat() {
    const BatCardData bat = DataBankManager::Instance()->Get_TeamBat();
    const BatCardProperties properties = bat.cardProperties.value_or(BatCardProperties());
    const Ref<BatCard_UiController> card = Instantiate(batCardTemplate, cardStartLocation);
    card->SetUp(bat);
    card->Set_NFTSprite();
    m_kitbag_Animation->Set_Single_BatCard(card, bat.name, properties.bat_type,
                                           properties.bat_category);
    m_kitbag_Animation->Show_SingleCard_Animation(card);
    m_kitbag_Animation->Play_BatCard_SFX(DataBankManager::Get_BatRarity(properties.bat_category));
}

}  // namespace game
