/*
 * Runs a screen on which the player scrolls to a team, steps through the team types and has the
 * tokens checked before matchmaking. Start stores the score-mode format, prepares the team table
 * and calls Init; from then on Update reads the list each frame and copies the centred row into
 * the current-team fields and labels. OpenMatchFeePopup sets the tokensFee that CheckForTokens
 * later compares with the tokens held. The coin payment is separate and is remembered in the
 * preferences under kFeeKey.
 */
#include "game/legacy/multiplayer_teams/multi_player_match_manager.h"

#include "engine/input/input.h"
#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/popups/generic_popup.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/legacy/multiplayer_teams/mp_player_team_scroll_controller.h"
#include "game/legacy/quick_match/quick_match_manager.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

constexpr float kSnapDelay = 0.1f;

}  // namespace

REGISTER(MultiPlayerMatchManager);

// ODI is settled by name before the table is asked. A type that the table does not hold gives a
// null pointer and costs MP_SPL_TOKENFEE, the same as a known type other than HPL.
int MultiPlayerMatchManager::TokensFeeOf(const std::string& teamType) {
    if (teamType == "ODI") return GameData::MP_NORMAL_TOKENFEE;
    const GameData::TeamType* type = GameData::TeamTypes.Find(teamType);
    return type && *type == GameData::TeamType::HPL ? GameData::MP_EXTRA_TOKENFEE
                                                    : GameData::MP_SPL_TOKENFEE;
}

std::string MultiPlayerMatchManager::FeeText(const std::string& teamType) {
    return fmt::format("MATCH FEE = {}{}", TokensFeeOf(teamType),
                       teamType == "ODI" ? " TOKEN" : " TOKENS");
}

void MultiPlayerMatchManager::Awake() {
    sfx = FindByTag("sfx");
}

void MultiPlayerMatchManager::Click() {
    if (sfx && SFXManager::instance) SFXManager::instance->PlayButton();
}

void MultiPlayerMatchManager::OnMatchFeeWatchVideoClicked() {
    Click();
    GenericPopup::TellNoVideos();
}

void MultiPlayerMatchManager::Start() {
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatScoreMode);
    // The list shows the team table, which the database builds when the screen opens.
    xmlGamePlayers->SetRootName();
    xmlGamePlayers->GetTeamsList();
    // Comes last, because Init counts the first type's teams and fills the list from the table.
    Init();
}

void MultiPlayerMatchManager::Init() {
    PanelTeam->SetActive(true);
    curPlayerTeamTypePointer = 0;
    const std::string& first = GameData::QuickMatchTeamTypes.front();
    playerTeamTypeTotalTeams = QuickMatchManager::TeamCount(first);
    // One number of overs: neither arrow leads anywhere.
    oversNextButton->SetInteractable(false);
    oversPrevButton->SetInteractable(false);
    ShowOvers();
    playerTeamType = first;
    playerTeamTypeText->SetText(QuickMatchManager::TypeName(first));
    playerScrollController->InitData(first);
    ShowRow(INIT_PLAYER_TEAM_ID);
    StartRoutine(SnapAfter());
}

Routine MultiPlayerMatchManager::SnapAfter() {
    // The routine suspends here, so Init and StepTeamType return at once and the cells snap a
    // tenth of a second later.
    co_await Seconds(kSnapDelay);
    playerScrollController->SnapCells();
}

void MultiPlayerMatchManager::ShowRow(int row) {
    // The starting row is 1 by default, the second team. For a type with a single team it is out
    // of range, and the labels keep their text until ShowCentredTeam finds row 0.
    if (row < 0 || row >= playerScrollController->RowCount()) return;
    playerTeamNameText->SetText(playerScrollController->GetTeamNameFromIndex(row));
    playerTeamRankText->SetText(
        fmt::format("AVG. RANK {}", playerScrollController->GetTeamAvgRank(row)));
}

void MultiPlayerMatchManager::Update() {
    if (input::KeyReleased("Escape")) {
        input::TakeKey("Escape");
        // One release closes one layer: the fee popup first, then the tokens panel, and with
        // neither open it leaves the screen.
        if (PanelMatchFeePopup->ActiveSelf()) {
            CloseMatchFeePopup();
        } else if (PanelTokens->ActiveSelf()) {
            ClosePanelTokens();
        } else {
            OnPlayerSelectionBackButtonClicked();
        }
    }
    ShowCentredTeam();
}

void MultiPlayerMatchManager::ShowCentredTeam() {
    const Ref<ui::RecyclingList> scroller = playerScrollController->myScroller;
    // While the list moves, the team last centred stays the current one.
    if (!scroller || scroller->IsMoving() || playerScrollController->RowCount() == 0) return;
    playerIndex = scroller->GetCellViewIndexAtPosition(scroller->ScrollPosition() + kCentreMark);
    // Has to precede the remainder: -1 % 8 is -1 in C++, which would pass the upper bound below
    // and be used as a row.
    if (playerIndex < 0) return;
    // Cell indices can run past the number of teams, so they wrap: with 8 teams, cell 19 shows row
    // 3.
    const int row = playerIndex % playerTeamTypeTotalTeams;
    if (row >= playerScrollController->RowCount()) return;
    playerDataIndex = row;
    curPlayerTeamId = playerScrollController->GetTeamIdFromIndex(row);
    ShowRow(row);
}

void MultiPlayerMatchManager::StepTeamType(int step) {
    const int count = static_cast<int>(GameData::QuickMatchTeamTypes.size());
    // Adding count keeps the remainder from going negative. With 4 types, a step of -1 from 0
    // gives -1, then 3, the last type; a step of 1 from 3 gives 0.
    curPlayerTeamTypePointer = ((curPlayerTeamTypePointer + step) % count + count) % count;
    const std::string& type = GameData::QuickMatchTeamTypes.at(curPlayerTeamTypePointer);
    playerTeamType = type;
    playerTeamTypeText->SetText(QuickMatchManager::TypeName(type));
    // Changes together with the list, since ShowCentredTeam divides by it to find the row.
    playerTeamTypeTotalTeams = QuickMatchManager::TeamCount(type);
    playerScrollController->InitData(type);
    ShowRow(INIT_PLAYER_TEAM_ID);
    // The list may stand far along the former type, so it is moved to the row that the labels were
    // just given.
    playerScrollController->myScroller->JumpToDataIndex(INIT_PLAYER_TEAM_ID);
    StartRoutine(SnapAfter());
}

void MultiPlayerMatchManager::OnPlayerNextTeamTypeClicked() {
    StepTeamType(1);
}

void MultiPlayerMatchManager::OnPlayerPrevTeamTypeClicked() {
    StepTeamType(-1);
}

void MultiPlayerMatchManager::OnPlayerSelectionNextButtonClicked() {
    Click();
    OpenMatchFeePopup();
}

void MultiPlayerMatchManager::OpenMatchFeePopup() {
    // Kept for CheckForTokens, which does not work the fee out again and would otherwise compare
    // with whatever the field held before.
    tokensFee = TokensFeeOf(playerTeamType);
    textTokens->SetText(FeeText(playerTeamType));
    ShowMatchFeePopup();
}

void MultiPlayerMatchManager::CheckForTokens() {
    // Holding exactly the fee is enough: for a fee of 2, 2 tokens go on to matchmaking and 1 opens
    // the panel.
    if (MyXMLPrefs::GetPrefsTokens() < tokensFee) return OpenPanelTokens();
    OpenMPType();
}

void MultiPlayerMatchManager::OpenMPType() {
    LegacySceneRouter::OpenMatchmaking();
}

void MultiPlayerMatchManager::OpenPanelTokens() {
    PanelTokens->SetActive(true);
}

void MultiPlayerMatchManager::ClosePanelTokens() {
    PanelTokens->SetActive(false);
}

void MultiPlayerMatchManager::CloseMatchFeePopup() {
    Click();
    PanelMatchFeePopup->SetActive(false);
}

void MultiPlayerMatchManager::ShowMatchFeePopup() {
    // The button needs both 500 coins and no fee already paid; the state is worked out at each
    // opening, as either may have changed.
    ButtonMatchFeeCoins->SetInteractable(PreferenceUtility::GetCurrentCoins() >= kCoinsFee &&
                                         Prefs::GetInt(kFeeKey, 0) == 0);
    PanelMatchFeePopup->SetActive(true);
}

void MultiPlayerMatchManager::OnMatchFeeCoinsClicked() {
    Click();
    // The fee is for one match: paid again before that match loads, it would be lost.
    if (Prefs::GetInt(kFeeKey, 0) != 0) return;
    // The button's state dates from the popup's opening, so the balance is read again before coins
    // are taken.
    if (PreferenceUtility::GetCurrentCoins() < kCoinsFee) return;
    // Stored first, so that the payment saves the two together.
    Prefs::SetInt(kFeeKey, 1);
    PreferenceUtility::DeductCoins(kCoinsFee);
    // The balance displays are refreshed after the deduction, so that they show what is left.
    topbarManager->UpdateTopBar();
    LocalBalance::RefreshAll();
    ButtonMatchFeeCoins->SetInteractable(false);
}

void MultiPlayerMatchManager::OnMatchSettingsNextButtonClicked() {
    Click();
    scenes::Load(scene_names::kStadiumSelection);
}

void MultiPlayerMatchManager::LoadGame() {
    Click();
    LoadSquadManagement();
}

void MultiPlayerMatchManager::LoadSquadManagement() {
    scenes::Load(scene_names::kLoadingSquad);
}

void MultiPlayerMatchManager::OnOversNextClicked() {
    Click();
    // The size less one is the last valid index; with a single entry it is 0, which leaves the
    // selector nowhere to step.
    QuickMatchManager::StepSelector(oversIndex, GameData::MULTIPLAYER_OVERS.size() - 1, 1,
                                    *oversNextButton, *oversPrevButton);
    ShowOvers();
}

void MultiPlayerMatchManager::OnOversPrevClicked() {
    Click();
    QuickMatchManager::StepSelector(oversIndex, GameData::MULTIPLAYER_OVERS.size() - 1, -1,
                                    *oversNextButton, *oversPrevButton);
    ShowOvers();
}

void MultiPlayerMatchManager::ShowOvers() {
    textOvers->SetText(std::to_string(GameData::MULTIPLAYER_OVERS.at(oversIndex)));
}

void MultiPlayerMatchManager::LevelCheck() {
    lockImg->SetActive(false);
    MatchSettingNextButton->SetActive(true);
}

void MultiPlayerMatchManager::OnPlayerSelectionBackButtonClicked() {
    Click();
    scenes::Load(scene_names::kLoadingHome);
}

}  // namespace game
