/*
 * Owns the card screen's filter and turns clicks into list, team and swap actions. A tab click
 * passes a check of `selectedFillter`, stores its choice through `Set_Fillter`, which also redraws
 * the drop-downs, and then has `CardScreenManager` load. The manager reads the same filter, so
 * storing must come before loading. Lists and team each keep their own side, tradeable or free,
 * and a swap copies one onto the other so that card and place match. The manager calls back here
 * to open and close the swap UI and to return to the team panel.
 */
#include "game/cards/screen/card_screen_ui_controller.h"

#include <array>

#include "game/cards/info/batcard_info_controller.h"
#include "game/cards/info/card_screen_info_panel_handler.h"
#include "game/cards/info/shot_info_controller.h"
#include "game/cards/screen/card_screen_manager.h"
#include "game/home/navigation/panel_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(CardScreen_UIController);

void CardScreen_UIController::Awake() {
    // The first instance stays: a later one destroys its own node and returns before it
    // subscribes, so the manager keeps talking to the first.
    if (instance && instance.Get() != this) return Destroy(node);
    instance = this;
    ServerManager::OnTestTeamUpdated.Add(this, &CardScreen_UIController::OnClickTab_Team);
}

void CardScreen_UIController::OnClick_TeamFromHome(bool isVrd) {
    PanelManager::Instance()->SwitchPanel(go_Canvas, true);
    // A swap left running would treat the next pick as its second half.
    Stop_SwapingUi();
    OpenTeam(isVrd ? GameMode::VRD : GameMode::NonVrd);
}

void CardScreen_UIController::OpenTeam(GameMode mode) {
    // Nothing reloads when the team is already on this side. Otherwise the side is stored before
    // the tab opens, because `Show_MyTeampanel` reads it for the highlight.
    if (selectedFillter.curretnTeamMode == mode) return;
    const bool free = mode == GameMode::NonVrd;
    AnalyticsEventRecorder::LogEvent(free ? AnalyticsEvent::MyTeamNonTradeableClicked
                                          : AnalyticsEvent::MyTeamTradableClicked);
    selectedFillter.curretnTeamMode = mode;
    selectedFillter.selectedType = FillterType::NoNFT;  // So that the tab reloads.
    OnClickTab_Team();
}

void CardScreen_UIController::OnClickTab_Team() {
    ORVA_SoundManager::Play_PageTurn();
    if (!selectedFillter.Check_CanProceed(FillterType::Team, CurrentFillter::kAllGrades)) return;
    Set_Fillter(FillterType::Team, CurrentFillter::kAllGrades);
    Show_MyTeampanel();
    m_CardScreenManager->Load_MyTeam();
}

void CardScreen_UIController::OpenLists(GameMode mode) {
    // The side alone does not settle it: coming from the team tab, the lists are hidden and have
    // to open even on the same side.
    if (selectedFillter.curretnFillterMode == mode &&
        selectedFillter.selectedType != FillterType::Team)
        return;
    selectedFillter.curretnFillterMode = mode;
    selectedFillter.selectedType = FillterType::NoNFT;  // So that the tab reloads.
    OpenTab(FillterType::Batsman);
}

void CardScreen_UIController::OpenTab(FillterType type) {
    if (!selectedFillter.Check_CanProceed(type, CurrentFillter::kAllGrades)) return;
    // Fielding and upgrade lists open with no option chosen, the other tabs with all grades.
    const bool startsUnchosen = type == FillterType::Fielding || type == FillterType::Upgrade;
    LoadList(type, startsUnchosen ? CurrentFillter::kNoChoice : CurrentFillter::kAllGrades);
}

void CardScreen_UIController::OnclickTab_Bat() {
    // The click resets both the type and the category, so it is dropped only when both checks
    // refuse.
    if (!selectedFillter.Check_CanProceed(FillterType::Bat, CurrentFillter::kAllBatCategories) &&
        !selectedFillter.Check_CanProceed_Battype(0))
        return;
    // Stored ahead of `LoadList`, whose request and tick marks both read it.
    selectedFillter.selected_BatType = CurrentFillter::kAllBatTypes;
    LoadList(FillterType::Bat, CurrentFillter::kAllBatCategories);
}

void CardScreen_UIController::ChooseGrade(FillterType type, int index) {
    // A grade that the check refuses leads back to the tab with all its grades.
    if (!selectedFillter.Check_CanProceed(type, index)) return OpenTab(type);
    LoadList(type, index);
}

// A refused option becomes `kNoChoice`, and the list reloads without it. The free side ignores
// these options, and `Set_SwappingFillterUI` hides their buttons there.
void CardScreen_UIController::ToggleOption(FillterType type, int index) {
    if (selectedFillter.ListsAreFree()) return;
    LoadList(type,
             selectedFillter.Check_CanProceed(type, index) ? index : CurrentFillter::kNoChoice);
}

void CardScreen_UIController::OnClickFillter_BatType(int index) {
    if (selectedFillter.ListsAreFree()) return;
    // The category is passed on unchanged, so the two bat options combine: with category 3 in
    // place, an accepted type 1 asks for "Dual" bats that are "IMMORTAL".
    selectedFillter.selected_BatType =
        selectedFillter.Check_CanProceed_Battype(index) ? index : CurrentFillter::kNoChoice;
    LoadList(FillterType::Bat, selectedFillter.selected_RarityIndex);
}

// `Set_Fillter` has to run before `Load_List`, which builds its request from the stored indexes
// and not from an argument.
void CardScreen_UIController::LoadList(FillterType type, int index) {
    ORVA_SoundManager::Play_PageTurn();
    Set_Highlighters(selectedFillter.ListsAreFree() ? TopTab::Free : TopTab::Tradeable);
    ShowPanels(false);
    Set_Fillter(type, index);
    m_CardScreenManager->Load_List(type);
}

void CardScreen_UIController::OnClick_AddBatsman() {
    // During a swap, place 0 would count as the second pick and a held bowler would land in the
    // batsman's place.
    if (m_CardScreenManager->Check_IsSwapingActivated())
        return log::Info("Already swap is activated for bowler");
    m_CardScreenManager->Start_SwappingSystem(std::nullopt, true, true, 0);
}

// Needs no test for a running swap, since a bowler's place is a valid second pick for a held card.
void CardScreen_UIController::OnClick_AddBowler(int index) {
    m_CardScreenManager->Start_SwappingSystem(std::nullopt, true, false, index);
}

void CardScreen_UIController::OnClick_AddBat() {
    m_CardScreenManager->Start_SwappingSystem(std::nullopt, true);
}

void CardScreen_UIController::OnClick_Marketplace() {
    DataBankManager::Instance()->Open_MarketPlace();
}

void CardScreen_UIController::OnClick_StopSwaping() {
    Stop_SwapingUi();
    OnClickTab_Team();
}

void CardScreen_UIController::ShowPanels(bool team) {
    panel_Team->SetActive(team);
    panel_FillterCards->SetActive(!team);
}

void CardScreen_UIController::Set_Highlighters(TopTab tab) {
    highlighter_MyTeam->SetActive(tab == TopTab::MyTeam);
    highlighter_TradableCards->SetActive(tab == TopTab::Tradeable);
    highlighter_NonTradable->SetActive(tab == TopTab::Free);
}

void CardScreen_UIController::Set_HighliterTeam(bool free) {
    highlighter_Team_VRD->SetActive(!free);
    highlighter_Team_NVRD->SetActive(free);
}

// Only switches the view, so callers follow it with a load or a save. The type is set directly,
// which leaves the grade index and the drop-downs as they were.
void CardScreen_UIController::Show_MyTeampanel() {
    ShowPanels(true);
    Set_Highlighters(TopTab::MyTeam);
    Set_HighliterTeam(selectedFillter.TeamIsFree());
    selectedFillter.selectedType = FillterType::Team;
}

void CardScreen_UIController::ShowSwapBar(bool swapping) {
    go_TopBar_Fillter->SetActive(!swapping);
    go_TopBar_Team->SetActive(!swapping);
    go_TopBar_Swap->SetActive(swapping);
}

void CardScreen_UIController::Show_SwapingUi(FillterType swapingType) {
    ShowSwapBar(true);
    if (swapingType == FillterType::Team) {
        txt_SwapTitle->SetText("Select Bowler");
        // The held bowler came from a list, so the team takes that list's side, and does so before
        // the panel draws its highlight and the team loads.
        selectedFillter.curretnTeamMode = selectedFillter.curretnFillterMode;
        Show_MyTeampanel();
        return m_CardScreenManager->Load_MyTeam();
    }
    txt_SwapTitle->SetText("Select " + enums::Name(swapingType));
    // Here the place came from the team, so the list takes the team's side. Bats open through
    // their own handler because they have two options to reset.
    selectedFillter.curretnFillterMode = selectedFillter.curretnTeamMode;
    swapingType == FillterType::Bat ? OnclickTab_Bat() : OpenTab(swapingType);
}

// Resets the manager's swap state along with the bar, so that the two cannot disagree.
void CardScreen_UIController::Stop_SwapingUi() {
    ShowSwapBar(false);
    m_CardScreenManager->Stop_SwapingSystem();
}

DropDownUI* CardScreen_UIController::DropDownOf(FillterType type) {
    // Indexed by the enumerator's number, so the order must follow `FillterType`. A number from 6
    // on has no drop-down and gives null, which callers have to test for.
    const std::array byType{&dropDownUi_Batsman, &dropDownUi_Bowler,  &dropDownUi_BatType,
                            &dropDownUi_Shot,    &dropDownUi_Upgrade, &dropDownUi_Fielding};
    const auto index = static_cast<size_t>(type);
    return index < byType.size() ? byType[index] : nullptr;
}

void CardScreen_UIController::Set_Fillter(FillterType type, int index) {
    selectedFillter.selected_RarityIndex = index;
    selectedFillter.selectedType = type;
    Show_FillterDropdown();
    Show_DropDownTickmarks();
}

void CardScreen_UIController::Show_DropDownTickmarks() {
    // Bats tick two drop-downs, and `DropDownOf` knows only the one for the type, so the category
    // is ticked here by name.
    if (selectedFillter.selectedType == FillterType::Bat) {
        dropDownUi_BatType.Set_TickMarks(selectedFillter.selected_BatType);
        dropDownUi_BatCatagory.Set_TickMarks(selectedFillter.selected_RarityIndex);
    } else if (DropDownUI* open = DropDownOf(selectedFillter.selectedType)) {
        open->Set_TickMarks(selectedFillter.selected_RarityIndex);
    }
}

void CardScreen_UIController::Show_FillterDropdown() {
    // Resets the drop-down of every tab first, so that at most the selected tab's one is open
    // afterwards.
    for (const FillterType type : enums::Values<FillterType>()) {
        if (DropDownUI* dropDown = DropDownOf(type)) dropDown->Reset();
    }
    Set_SwappingFillterUI();
    if (DropDownUI* open = DropDownOf(selectedFillter.selectedType)) open->Set_FillterOption(true);
}

void CardScreen_UIController::Set_SwappingFillterUI() {
    // A swap hides these buttons, which keeps the user on the tab that the swap opened. While
    // browsing, cricketers can be filtered on both sides, the rest only on the tradeable one.
    const bool browsing = !m_CardScreenManager->Check_IsSwapingActivated();
    dropDownUi_Batsman.Set_ButtonVisiblity(browsing);
    dropDownUi_Bowler.Set_ButtonVisiblity(browsing);
    for (DropDownUI* tradeableOnly :
         {&dropDownUi_BatType, &dropDownUi_Shot, &dropDownUi_Fielding, &dropDownUi_Upgrade}) {
        tradeableOnly->Set_ButtonVisiblity(browsing && !selectedFillter.ListsAreFree());
    }
}

void CardScreen_UIController::OnClick_Pagnation(bool goNext) {
    ORVA_SoundManager::Play_ButtonClick();
    m_CardScreenManager->LoadFillterPage(selectedFillter.selectedType, goNext);
}

void CardScreen_UIController::Set_PaginationUi_Navigation(int currentPage, int maxPage) {
    txt_Pagination->SetText(fmt::format("<color=#FFB01C>{}</color>/{}", currentPage, maxPage));
    // Page 1 of 3 allows only next, 2 of 3 both, and 3 of 3 only previous. With 1 of 1, or no
    // pages at all, both buttons are off.
    btn_PagePrevious->SetInteractable(currentPage > 1);
    btn_PageNext->SetInteractable(maxPage >= 2 && maxPage != currentPage);
}

void CardScreen_UIController::Set_PaginationUi_CardCount(int count) {
    txt_CardsCount->SetText(std::to_string(count));
}

void CardScreen_UIController::ShowInfo_Cricketrs(const UserPlayerCard& card) {
    PanelManager::Instance()->SwitchPanel(playerInfo, false);
    playerInfo->Show_Data(card, true);
}

// Takes a master card, since a locked card has no owned record with a level or properties.
void CardScreen_UIController::ShowLockedInfo_Cricketrs(const PlayerCard& card) {
    PanelManager::Instance()->SwitchPanel(playerInfo, false);
    playerInfo->Show_DataLockedCard(card);
}

void CardScreen_UIController::ShowInfo_Bat(const BatCardData& bat) {
    PanelManager::Instance()->SwitchPanel(batInfo, false);
    batInfo->Show_Data(bat);
}

void CardScreen_UIController::ShowInfo_Shot(const ShotCardData& shot) {
    PanelManager::Instance()->SwitchPanel(shotInfo, false);
    shotInfo->Show_Data(shot);
}

}  // namespace game
