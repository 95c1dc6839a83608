#include "game/legacy/quick_match/test_series_manager.h"

#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/legacy/quick_match/qm_team_scroll_controller.h"
#include "game/legacy/quick_match/quick_match_manager.h"
#include "game/legacy/saved_games/saved_game_checker.h"
#include "game/legacy/scroller/cell_scroller.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

/// The lists lay their cells out in the first frame; they snap once that is done.
constexpr float kSnapDelay = 0.1f;

int TypeCount() {
    return static_cast<int>(GameData::TestSeriesTeamTypes.size());
}

/// The id of that row; between rows, the team last settled on.
std::string RowId(const QMTeamScrollController& list, int row, const std::string& settled) {
    return row >= 0 && row < list.RowCount() ? list.GetTeamIdFromIndex(row) : settled;
}

}  // namespace

REGISTER(TestSeriesManager);

void TestSeriesManager::Awake() {
    sfx = FindByTag("sfx");
}

void TestSeriesManager::Click() {
    if (sfx && SFXManager::instance) SFXManager::instance->PlayButton();
}

void TestSeriesManager::Start() {
    // The saved-game check looks for a test match, and the lists read the team table.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatTestSeries);
    xmlGamePlayers->SetRootName();
    xmlGamePlayers->GetTeamsList();
    savedGameChecker->CheckSavedGames([] { scenes::Load(scene_names::kLoadingMatch); },
                                      WhileAlive(this, &TestSeriesManager::Init));
}

void TestSeriesManager::Init() {
    PanelHome->SetActive(true);
    PanelSavedGamePopup->SetActive(false);
    curPlayerTeamTypePointer = curOpponentTeamTypePointer = 0;
    ShowOvers();
    ShowDifficulty();
    FillSide(true);
    FillSide(false);
}

Ref<QMTeamScrollController> TestSeriesManager::List(bool isPlayer) const {
    return isPlayer ? Ref<QMTeamScrollController>(playerScrollController)
                    : Ref<QMTeamScrollController>(oppoScrollController);
}

const std::string& TestSeriesManager::TeamType(bool isPlayer) const {
    return GameData::TestSeriesTeamTypes.at(isPlayer ? curPlayerTeamTypePointer
                                                     : curOpponentTeamTypePointer);
}

void TestSeriesManager::FillSide(bool isPlayer) {
    const std::string& type = TeamType(isPlayer);
    (isPlayer ? playerTeamTypeText : oppoTeamTypeText)->SetText(type);
    const Ref<QMTeamScrollController> list = List(isPlayer);
    list->InitData(type);
    const int row = isPlayer ? INIT_PLAYER_TEAM_ID : INIT_OPP0_TEAM_ID;
    ShowSide(isPlayer, row);
    list->myScroller->JumpToDataIndex(row);
    StartRoutine(SnapAfter(list));
}

void TestSeriesManager::ShowSide(bool isPlayer, int row) {
    const Ref<QMTeamScrollController> list = List(isPlayer);
    if (row < 0 || row >= list->RowCount()) return;
    (isPlayer ? playerTeamNameText : oppoTeamNameText)->SetText(list->GetTeamNameFromIndex(row));
    (isPlayer ? playerTeamRankText : oppoTeamRankText)
        ->SetText(fmt::format("AVG. RANK {}", list->GetTeamAvgRank(row)));
}

Routine TestSeriesManager::SnapAfter(Ref<QMTeamScrollController> list) {
    co_await Seconds(kSnapDelay);
    if (list) list->SnapCells();
}

void TestSeriesManager::Update() {
    if (PanelSavedGamePopup->ActiveSelf()) return;
    ReadSettledRow(true);
    ReadSettledRow(false);
    NextButton->SetActive(QuickMatchManager::IsDiffOpponents(curPlayerTeamId, curOppTeamId));
}

void TestSeriesManager::ReadSettledRow(bool isPlayer) {
    const Ref<QMTeamScrollController> list = List(isPlayer);
    const Ref<CellScroller> scroller = list->myScroller;
    if (!scroller || scroller->IsScrolling()) return;
    const int row =
        scroller->GetCellViewIndexAtPosition(scroller->ScrollPosition() + scroller->markOffset);
    (isPlayer ? playerIndex : oppoIndex) = row;
    if (row < 0 || row >= list->RowCount()) return;
    (isPlayer ? curPlayerTeamId : curOppTeamId) = list->GetTeamIdFromIndex(row);
    ShowSide(isPlayer, row);
}

void TestSeriesManager::StepTeamType(bool isPlayer, int step) {
    Click();
    int& pointer = isPlayer ? curPlayerTeamTypePointer : curOpponentTeamTypePointer;
    pointer = ((pointer + step) % TypeCount() + TypeCount()) % TypeCount();
    FillSide(isPlayer);
}

void TestSeriesManager::OnPlayerNextTeamTypeClicked() {
    StepTeamType(true, 1);
}
void TestSeriesManager::OnPlayerPrevTeamTypeClicked() {
    StepTeamType(true, -1);
}
void TestSeriesManager::OnOppoNextTeamTypeClicked() {
    StepTeamType(false, 1);
}
void TestSeriesManager::OnOppoPrevTeamTypeClicked() {
    StepTeamType(false, -1);
}

void TestSeriesManager::OnPlayerSelectionNextButtonClicked() {
    Click();
    PanelHome->SetActive(false);
    PanelMatchSettings->SetActive(true);
}

void TestSeriesManager::OnPlayerSelectionBackButtonClicked() {
    Click();
    scenes::Load(scene_names::kLoadingHome);
}

void TestSeriesManager::OnMatchSettingsNextButtonClicked() {
    Click();
    PanelMatchSettings->SetActive(false);
    PanelStadiumSelection->SetActive(true);
}

void TestSeriesManager::OnMatchSettingsBackButtonClicked() {
    Click();
    PanelHome->SetActive(true);
    PanelMatchSettings->SetActive(false);
}

void TestSeriesManager::OnStadiumSelectionNextButtonClicked() {
    Click();
    LoadSquadManagement();
}

void TestSeriesManager::OnStadiumSelectionBackButtonClicked() {
    Click();
    PanelMatchSettings->SetActive(true);
    PanelStadiumSelection->SetActive(false);
}

void TestSeriesManager::LoadSquadManagement() {
    SavePrefsForGameScene();
    scenes::Load(scene_names::kLoadingSquad);
}

void TestSeriesManager::LoadGame() {
    LoadSquadManagement();
}

void TestSeriesManager::ShowOvers() {
    textOvers->SetText(std::to_string(GameData::TEST_OVERS.at(oversIndex)));
}

void TestSeriesManager::ShowDifficulty() {
    const int difficulty = GameData::TEST_DIFFICULTIES.at(difficultyIndex);
    textDifficulty->SetText(GameData::DIFFICULTY_NAMES.at(difficulty - 1));
}

void TestSeriesManager::OnOversNextClicked() {
    Click();
    QuickMatchManager::StepSelector(oversIndex, GameData::TEST_OVERS.size() - 1, 1,
                                    *oversNextButton, *oversPrevButton);
    ShowOvers();
}

void TestSeriesManager::OnOversPrevClicked() {
    Click();
    QuickMatchManager::StepSelector(oversIndex, GameData::TEST_OVERS.size() - 1, -1,
                                    *oversNextButton, *oversPrevButton);
    ShowOvers();
}

void TestSeriesManager::OnDifficulyNextClicked() {
    Click();
    QuickMatchManager::StepSelector(difficultyIndex, GameData::TEST_DIFFICULTIES.size() - 1, 1,
                                    *diffNextButton, *diffPrevButton);
    ShowDifficulty();
}

void TestSeriesManager::OnDifficulyPrevClicked() {
    Click();
    QuickMatchManager::StepSelector(difficultyIndex, GameData::TEST_DIFFICULTIES.size() - 1, -1,
                                    *diffNextButton, *diffPrevButton);
    ShowDifficulty();
}

void TestSeriesManager::SavePrefsForGameScene() {
    const Ref<QMTeamScrollController> mine = List(true), theirs = List(false);
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatTestSeries);
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, TeamType(true));
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM,
                     RowId(*mine, playerIndex, curPlayerTeamId));
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, TeamType(false));
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM,
                     RowId(*theirs, oppoIndex, curOppTeamId));
    Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY,
                  GameData::TEST_DIFFICULTIES.at(difficultyIndex));
    Prefs::SetInt(GameData::PREFS_MATCH_OVERS, GameData::TEST_OVERS.at(oversIndex));
    Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, kStadium);
    Prefs::SetInt(GameData::PREFS_PITCH_TYPE, kPitchType);
    Prefs::SetInt(GameData::PREFS_PITCH_WEATHER, kPitchWeather);
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, kMatchTime);
}

}  // namespace game
