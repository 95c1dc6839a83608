/*
 * Carries the card screen's traffic between the filter, the API handler and the panels. A list
 * load reads the filter that `CardScreen_UIController` owns, clears the lists and sends a request;
 * the matching callback then shows the panel for the answer, or the no-NFT panel. A swap is kept
 * in `mSwapingSystem` between two picks, and the second one completes it. Team changes start with
 * `BeginTeamChange`, which ends the swap, and the handler's success or failure event brings the
 * team panel back and has the team loaded again. The controller's `instance` must exist before a
 * load or a swap.
 */
#include "game/cards/screen/card_screen_manager.h"

#include "game/batting/bat.h"
#include "game/batting/batsman/batsman.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/cards/screen/card_filters.h"
#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/screen/cardscreen_api_handler.h"
#include "game/cards/screen/panels/base_card_screen_panel.h"
#include "game/cards/screen/panels/panel_bats.h"
#include "game/cards/screen/panels/panel_cricketers.h"
#include "game/cards/screen/panels/panel_no_nft_ui.h"
#include "game/cards/screen/panels/panel_shots.h"
#include "game/cards/screen/panels/panel_team.h"
#include "game/cards/screen/panels/panel_upgradecards.h"
#include "game/home/navigation/menu_actions.h"
#include "game/session/facade/card_filter.h"
#include "game/session/records/game_mode.h"

namespace game {

REGISTER(CardScreenManager);

namespace {

CardScreen_UIController& Front() {
    return *CardScreen_UIController::instance;
}

CurrentFillter& Filter() {
    return Front().selectedFillter;
}

/// None for a tab that the card filter does not serve.
std::optional<CardFilter> RequestFor(FillterType type) {
    // This index is a grade for cricketers, shots and fielding but a bat category for bats, so it
    // must have been set for the same tab as `type`.
    const int option = Filter().selected_RarityIndex;
    switch (type) {
        case FillterType::Batsman:
        case FillterType::Bowler:
            return card_filters::Players(type == FillterType::Batsman, option);
        case FillterType::Bat: return card_filters::Bats(Filter().selected_BatType, option);
        case FillterType::Shot: return card_filters::Shots(option);
        case FillterType::Fielding: return card_filters::Fielding(option);
        default: return std::nullopt;
    }
}

}  // namespace

void CardScreenManager::Awake() {
    mCardscreenAPIHandler->OnRefreshTeam_Successfull.Add(
        this, &CardScreenManager::OnTeamRefreshed_Succesfull);
    mCardscreenAPIHandler->OnRefreshTeam_Failed.Add(this,
                                                    &CardScreenManager::OnTeamRefreshed_Failed);
}

void CardScreenManager::OnDisable() {
    const Ref<BaseCardScreenPanel> grids[] = {mPanelCricketer, mPanelShot, mPanelBats,
                                              mPanelUpgradecards};
    for (const auto& grid : grids) {
        if (grid) grid->Release();
    }
}

void CardScreenManager::Load_List(FillterType type) {
    Filter().currentCardGrade = Filter().selected_RarityIndex;
    ClearList(type);
    // Whatever type gets no filter here loads the upgrade list, so the team has to go through
    // `Load_MyTeam` instead.
    if (const auto request = RequestFor(type)) return mCardscreenAPIHandler->Get_Cards(*request);
    mCardscreenAPIHandler->Get_UpgradeCards();
}

void CardScreenManager::LoadFillterPage(FillterType type, bool canGoNextPage) {
    const auto request = RequestFor(type);
    // Upgrade cards have no filter request, so paging leaves their list untouched.
    if (!request) return;
    ClearList(type);
    mCardscreenAPIHandler->Load_NextPage(request->type, canGoNextPage);
}

// Resets all four list panels, hidden ones included, so that a panel does not come back with the
// cards of an earlier load.
void CardScreenManager::ClearList(FillterType type) {
    Show_CardTypePanel(type);
    mPanelCricketer->Reset_Ui(0);
    mPanelShot->Reset_Ui(0);
    mPanelBats->Reset_Ui(0);
    mPanelUpgradecards->Reset_Ui(0);
}

void CardScreenManager::Load_MyTeam() {
    mPanelTeam->Reste_CardUi();
    mCardscreenAPIHandler->Get_MyTeam();
}

void CardScreenManager::Show_CardTypePanel(FillterType type) {
    using enum FillterType;
    panel_Pagination->SetActive(type != NoNFT);
    // The team has no panel in this group, so the list panels are left as they are.
    if (type == Team) return;
    mPanelCricketer->Show_Panel(type == Batsman || type == Bowler);
    mPanelBats->Show_Panel(type == Bat);
    mPanelShot->Show_Panel(type == Shot || type == Fielding);
    mPanelUpgradecards->Show_Panel(type == Upgrade);
    mPanelNoNftUi->Show_Panel(type == NoNFT);
    if (type == NoNFT) mPanelNoNftUi->Set_Context();
}

void CardScreenManager::Callback_CricketrsResponse(const std::vector<UserPlayerCard>& cards) {
    const bool free = Filter().ListsAreFree();
    // An empty free list is still shown, because the cards that the user lacks follow as locked
    // ones. Only the tradeable side falls back to the no-NFT panel.
    if (cards.empty() && !free) return Show_CardTypePanel(FillterType::NoNFT);
    // Fits bowlers as well, since both tabs share this panel.
    Show_CardTypePanel(FillterType::Batsman);
    mPanelCricketer->DisplayCards(cards);
    if (!free) return;
    std::vector<std::string> ownedCodes;
    // The codes tell the panel which cards are owned, so each free card must arrive with its
    // master card.
    for (const UserPlayerCard& card : cards) ownedCodes.push_back(card.playerCard->unique_id);
    mPanelCricketer->DisplayLockedCards(ownedCodes);
}

void CardScreenManager::Callback_ShotsDataResponse(const std::vector<ShotCardData>& cards) {
    // Fielding cards arrive here too and share the shot panel.
    Show_CardTypePanel(cards.empty() ? FillterType::NoNFT : FillterType::Shot);
    mPanelShot->DisplayCards(cards);
}

void CardScreenManager::Callback_BatDataResponse(const std::vector<BatCardData>& bats) {
    Show_CardTypePanel(bats.empty() ? FillterType::NoNFT : FillterType::Bat);
    mPanelBats->DisplayCards(bats);
}

void CardScreenManager::Callback_UpgradecardResponse(const std::vector<VrdUpgradableCards>& list) {
    Show_CardTypePanel(list.empty() ? FillterType::NoNFT : FillterType::Upgrade);
    mPanelUpgradecards->DisplayCards(list);
}

void CardScreenManager::Callback_TeamResponse(const BatCardData& teamBat,
                                              const std::vector<UserPlayerCard>& team) {
    mPanelTeam->Show_Team(teamBat, team);
    // A held bowler may be waiting for a place, so the animation starts once the team is shown;
    // `Stop_SwapingSystem` turns it off.
    if (mSwapingSystem.isActived) mPanelTeam->Set_BowlerSelectAnimation(true);
}

void CardScreenManager::OnTeamRefreshed_Succesfull() {
    Front().Show_MyTeampanel();
    Load_MyTeam();
}

void CardScreenManager::OnTeamRefreshed_Failed(const std::string& message) {
    Front().Show_MyTeampanel();
    // The reload is handed to the notice as its callback, whereas a success reloads at once.
    menu::ShowNotice(message, "Info", WhileAlive(this, &CardScreenManager::Load_MyTeam));
}

// Runs before the save request. Ending the swap clears `mSwapingSystem`, so an argument must not
// refer into it.
void CardScreenManager::BeginTeamChange() {
    if (mSwapingSystem.isActived) Front().Stop_SwapingUi();
    Front().Show_MyTeampanel();
}

void CardScreenManager::UpdateTeamPlayer(const std::optional<UserPlayerCard>& newCard, int index) {
    BeginTeamChange();
    mCardscreenAPIHandler->SaveTeam_VRD(newCard, index);
}

void CardScreenManager::UpdateTeamBat(const std::optional<BatCardData>& newCard) {
    BeginTeamChange();
    mCardscreenAPIHandler->SaveTeam_VRD(newCard);
}

void CardScreenManager::NVRD_TeamUpdate_AddPlayer(const std::string& playerId, int placeIndex) {
    BeginTeamChange();
    const auto& team = Cardscreen_APIHandler::StoredTeam(false);
    // A place is taken only if it lies inside the stored team and its entry has an id. In a team
    // of three with an empty last entry, place 1 swaps that player out, while places 2 and 5 both
    // lead to a plain add, which is not told the place.
    const bool taken =
        placeIndex >= 0 && placeIndex < std::ssize(team) && !team[placeIndex]._id.empty();
    if (taken) return mCardscreenAPIHandler->NVRD_SwapPlayer(team[placeIndex]._id, playerId);
    mCardscreenAPIHandler->NVRD_ADDPlayer(playerId);
}

void CardScreenManager::NVRD_TeamUpdate_RemovePlayer(const std::string& playerId) {
    BeginTeamChange();
    mCardscreenAPIHandler->NVRD_RemovePlayer(playerId);
}

// By value: ending the swap forgets the card that was held.
void CardScreenManager::PlaceCard(UserPlayerCard card, int place) {
    // `value()` throws without a master card, so that must have been looked up. Its `vrd` picks
    // the route: a tradeable card is passed on whole, a free one by its `_id`.
    if (card.playerCard.value().vrd) return UpdateTeamPlayer(card, place);
    NVRD_TeamUpdate_AddPlayer(card._id, place);
}

// With a swap running, this is the second pick. Otherwise a team place opens the list to choose
// from, and a list card goes straight into the team if a place can be found. Only a bowler without
// one is held until the user picks a place.
void CardScreenManager::Start_SwappingSystem(const std::optional<UserPlayerCard>& card,
                                             bool isThisTeamcard, bool isThisBatsman,
                                             int cardIndex) {
    if (mSwapingSystem.isActived) return ContinueSwap(card, isThisTeamcard, cardIndex);
    CurrentFillter& filter = Filter();
    if (isThisTeamcard) {
        // The list takes the team's side, so that the picked card fits the team. For a card from a
        // list it is the other way round.
        filter.curretnFillterMode = filter.curretnTeamMode;
        mSwapingSystem.selectedBowlerIndex = isThisBatsman ? 0 : cardIndex;
        return Show_SwapingSystem(isThisBatsman ? FillterType::Batsman : FillterType::Bowler);
    }
    filter.curretnTeamMode = filter.curretnFillterMode;
    // The batsman's place is 0, and its holder is simply replaced. A bowler needs a free place: if
    // `FreeBowlerPlace` returns 3, the card goes there without a second pick.
    const int place = isThisBatsman ? 0
                                    : TeamLayout::FreeBowlerPlace(Cardscreen_APIHandler::StoredTeam(
                                          !filter.ListsAreFree()));
    if (place != TeamLayout::kNoPlace) return PlaceCard(card.value(), place);
    mSwapingSystem.selectedPlayer = card;
    Show_SwapingSystem(FillterType::Team);
}

// The second pick must come from the other side than the first: a place for a held card, or a card
// for a waiting place. A pick from the same side is logged and leaves the swap running.
void CardScreenManager::ContinueSwap(const std::optional<UserPlayerCard>& card, bool isThisTeamcard,
                                     int cardIndex) {
    if (isThisTeamcard) {
        if (mSwapingSystem.selectedPlayer)
            return PlaceCard(*mSwapingSystem.selectedPlayer, cardIndex);
        log::Error(
            "We Got issue here in Swaping system, no Bowler is selected to swap on this teambowler "
            "idnex :{}",
            cardIndex);
    } else {
        if (mSwapingSystem.selectedBowlerIndex != TeamLayout::kNoPlace)
            return PlaceCard(card.value(), mSwapingSystem.selectedBowlerIndex);
        log::Error(
            "We Got issue here in Swaping system, no Bowler is selected to swap on this fillter "
            "bowler :{}",
            cardIndex);
    }
}

void CardScreenManager::Start_SwappingSystem(const std::optional<BatCardData>& batCard,
                                             bool isThisTeamCard) {
    // Bats go with the tradeable team, so its mode is set before a bat is saved or the list opens.
    Filter().curretnTeamMode = GameMode::VRD;
    // Comes before the test for a running swap, because the bat that completes a swap arrives from
    // the list as well; `UpdateTeamBat` then ends that swap.
    if (!isThisTeamCard) return UpdateTeamBat(batCard);
    // The add-bat button stays in reach while a bowler waits for a place.
    if (mSwapingSystem.isActived) return;
    mSwapingSystem.selectedBowlerIndex = 0;
    Show_SwapingSystem(FillterType::Bat);
}

void CardScreenManager::Show_SwapingSystem(FillterType type) {
    // Set before the UI opens, which reads the flag to hide the drop-down buttons; the team's
    // answer reads it too, to animate the bowlers.
    mSwapingSystem.isActived = true;
    Front().Show_SwapingUi(type);
}

void CardScreenManager::Stop_SwapingSystem() {
    // Drops the flag, the waiting place and the held card together, so that no half of an old swap
    // can complete a new one.
    mSwapingSystem = {};
    mPanelTeam->Set_BowlerSelectAnimation(false);
}

}  // namespace game
