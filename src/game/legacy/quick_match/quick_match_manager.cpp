#include "game/legacy/quick_match/quick_match_manager.h"

#include <array>

#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/util/find.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/legacy/quick_match/qm_team_scroll_controller.h"
#include "game/legacy/saved_games/saved_game_checker.h"
#include "game/legacy/scroller/cell_scroller.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

constexpr float kSnapDelay = 0.1f;

/// The regional leagues whose quick matches cost a fee.
constexpr std::array kPaidTeamTypes{GameData::TeamType::MPL, GameData::TeamType::CSL,
                                    GameData::TeamType::ICL};

bool CostsFee(const std::string& teamType) {
    if (teamType == "GWK") return true;
    const GameData::TeamType* type = GameData::TeamTypes.Find(teamType);
    return type && std::ranges::find(kPaidTeamTypes, *type) != kPaidTeamTypes.end();
}

}  // namespace

REGISTER(QuickMatchManager);

std::string QuickMatchManager::TypeName(const std::string& teamType) {
    const std::string* name = GameData::TEAMTYPE_NAMES.Find(teamType);
    return name ? *name : teamType;
}

int QuickMatchManager::TeamCount(const std::string& teamType) {
    const int* count = GameData::TeamsInTeamType.Find(teamType);
    return count ? *count : 1;
}

void QuickMatchManager::Awake() {
    sfx = FindByTag("sfx");
}

void QuickMatchManager::Click() {
    if (sfx && SFXManager::instance) SFXManager::instance->PlayButton();
}

void QuickMatchManager::Start() {
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatScoreMode);
    // The wheels list the team table, which the database builds when the screen wakes.
    xmlGamePlayers->SetRootName();
    xmlGamePlayers->GetTeamsList();
    savedGameChecker->CheckSavedGames([] { scenes::Load(scene_names::kLoadingMatch); },
                                      WhileAlive(this, &QuickMatchManager::Init));
}

void QuickMatchManager::Init() {
    PanelHome->SetActive(true);
    PanelSavedGamePopup->SetActive(false);
    curPlayerTeamTypePointer = curOpponentTeamTypePointer = 0;
    const std::string& first = GameData::QuickMatchTeamTypes.front();
    playerTeamTypeTotalTeams = oppoTeamTypeTotalTeams = TeamCount(first);
    ShowOvers();
    ShowDifficulty();

    playerTeamType = oppoTeamType = first;
    playerTeamTypeText->SetText(TypeName(first));
    oppoTeamTypeText->SetText(TypeName(first));
    playerScrollController->InitData(first);
    oppoScrollController->InitData(first);

    ShowSide(true, INIT_PLAYER_TEAM_ID);
    StartRoutine(SnapAfter(playerScrollController));
    ShowSide(false, INIT_OPP0_TEAM_ID);
    oppoScrollController->myScroller->JumpToDataIndex(INIT_OPP0_TEAM_ID);
    StartRoutine(SnapAfter(oppoScrollController));
}

Routine QuickMatchManager::SnapAfter(Ref<QMTeamScrollController> wheel) {
    co_await Seconds(kSnapDelay);
    if (wheel) wheel->SnapCells();
}

void QuickMatchManager::ShowSide(bool isPlayer, int row) {
    const Ref<QMTeamScrollController> wheel =
        isPlayer ? Ref<QMTeamScrollController>(playerScrollController)
                 : Ref<QMTeamScrollController>(oppoScrollController);
    if (row < 0 || row >= wheel->RowCount()) return;
    (isPlayer ? playerTeamNameText : oppoTeamNameText)->SetText(wheel->GetTeamNameFromIndex(row));
    (isPlayer ? playerTeamRankText : oppoTeamRankText)
        ->SetText(fmt::format("AVG. RANK {}", wheel->GetTeamAvgRank(row)));
}

void QuickMatchManager::Update() {
    if (PanelSavedGamePopup->ActiveSelf()) return;
    ShowCentredTeam(true);
    ShowCentredTeam(false);
    NextButton->SetActive(IsDiffOpponents(curPlayerTeamId, curOppTeamId));
}

void QuickMatchManager::ShowCentredTeam(bool isPlayer) {
    const Ref<QMTeamScrollController> wheel =
        isPlayer ? Ref<QMTeamScrollController>(playerScrollController)
                 : Ref<QMTeamScrollController>(oppoScrollController);
    const Ref<CellScroller> scroller = wheel->myScroller;
    if (!scroller || scroller->IsScrolling() || wheel->RowCount() == 0) return;
    const int cell = scroller->GetCellViewIndexAtPosition(scroller->ScrollPosition() + kCentreMark);
    (isPlayer ? playerIndex : oppoIndex) = cell;
    if (cell < 0) return;
    const int row = cell % (isPlayer ? playerTeamTypeTotalTeams : oppoTeamTypeTotalTeams);
    if (row >= wheel->RowCount()) return;
    (isPlayer ? playerDataIndex : oppoDataIndex) = row;
    (isPlayer ? curPlayerTeamId : curOppTeamId) = wheel->GetTeamIdFromIndex(row);
    ShowSide(isPlayer, row);
}

void QuickMatchManager::StepTeamType(bool isPlayer, int step) {
    const int count = static_cast<int>(GameData::QuickMatchTeamTypes.size());
    int& pointer = isPlayer ? curPlayerTeamTypePointer : curOpponentTeamTypePointer;
    pointer = ((pointer + step) % count + count) % count;
    const std::string& type = GameData::QuickMatchTeamTypes.at(pointer);
    (isPlayer ? playerTeamType : oppoTeamType) = type;
    (isPlayer ? playerTeamTypeText : oppoTeamTypeText)->SetText(TypeName(type));
    (isPlayer ? playerTeamTypeTotalTeams : oppoTeamTypeTotalTeams) = TeamCount(type);
    const Ref<QMTeamScrollController> wheel =
        isPlayer ? Ref<QMTeamScrollController>(playerScrollController)
                 : Ref<QMTeamScrollController>(oppoScrollController);
    wheel->InitData(type);
    const int row = isPlayer ? INIT_PLAYER_TEAM_ID : INIT_OPP0_TEAM_ID;
    ShowSide(isPlayer, row);
    wheel->myScroller->JumpToDataIndex(row);
    StartRoutine(SnapAfter(wheel));
}

void QuickMatchManager::OnPlayerNextTeamTypeClicked() {
    StepTeamType(true, 1);
}
void QuickMatchManager::OnPlayerPrevTeamTypeClicked() {
    StepTeamType(true, -1);
}
void QuickMatchManager::OnOppoNextTeamTypeClicked() {
    StepTeamType(false, 1);
}
void QuickMatchManager::OnOppoPrevTeamTypeClicked() {
    StepTeamType(false, -1);
}

void QuickMatchManager::OnPlayerSelectionNextButtonClicked() {
    Click();
    const bool paid = Prefs::GetInt(kFeeKey, 0) != 0;
    if (!paid && (CostsFee(playerTeamType) || CostsFee(oppoTeamType))) {
        ShowMatchFeePopup();
    } else {
        OpenMatchSettings();
    }
}

void QuickMatchManager::ShowMatchFeePopup() {
    ButtonMatchFeeCoins->SetInteractable(PreferenceUtility::GetCurrentCoins() >= kMatchFee);
    PanelMatchFeePopup->SetActive(true);
}

void QuickMatchManager::OnMatchFeeCoinsClicked() {
    Click();
    if (PreferenceUtility::GetCurrentCoins() < kMatchFee) return;
    // Stored first, so that the payment saves the two together.
    Prefs::SetInt(kFeeKey, 1);
    PreferenceUtility::DeductCoins(kMatchFee);
    topbarManager->UpdateTopBar();
    LocalBalance::RefreshAll();
    OpenMatchSettings();
}

void QuickMatchManager::OnMatchFeeWatchVideoClicked() {
    Click();
}

void QuickMatchManager::CloseMatchFeePopup() {
    Click();
    PanelMatchFeePopup->SetActive(false);
}

void QuickMatchManager::OpenMatchSettings() {
    CloseMatchFeePopup();
    PanelHome->SetActive(false);
    PanelMatchSettings->SetActive(true);
}

void QuickMatchManager::StepSelector(int& position, int last, int step, ui::Button& next,
                                     ui::Button& prev) {
    position += step;
    if (step > 0) {
        if (position < last) {
            next.SetInteractable(true);
            prev.SetInteractable(true);
        } else {
            position = last;
            next.SetInteractable(false);
            prev.SetInteractable(true);
        }
    } else if (position <= 0) {
        position = 0;
        prev.SetInteractable(false);
        next.SetInteractable(true);
    } else {
        next.SetInteractable(true);
        prev.SetInteractable(true);
    }
}

void QuickMatchManager::ShowOvers() {
    textOvers->SetText(std::to_string(GameData::QUICKMATCH_OVERS.at(oversIndex)));
}

void QuickMatchManager::ShowDifficulty() {
    const int difficulty = GameData::QUICKMATCH_DIFFICULTIES.at(difficultyIndex);
    textDifficulty->SetText(GameData::DIFFICULTY_NAMES.at(difficulty - 1));
}

void QuickMatchManager::OnOversNextClicked() {
    Click();
    StepSelector(oversIndex, GameData::QUICKMATCH_OVERS.size() - 1, 1, *oversNextButton,
                 *oversPrevButton);
    ShowOvers();
}

void QuickMatchManager::OnOversPrevClicked() {
    Click();
    StepSelector(oversIndex, GameData::QUICKMATCH_OVERS.size() - 1, -1, *oversNextButton,
                 *oversPrevButton);
    ShowOvers();
}

void QuickMatchManager::OnDifficulyNextClicked() {
    Click();
    StepSelector(difficultyIndex, GameData::QUICKMATCH_DIFFICULTIES.size() - 1, 1, *diffNextButton,
                 *diffPrevButton);
    ShowDifficulty();
}

void QuickMatchManager::OnDifficulyPrevClicked() {
    Click();
    StepSelector(difficultyIndex, GameData::QUICKMATCH_DIFFICULTIES.size() - 1, -1, *diffNextButton,
                 *diffPrevButton);
    ShowDifficulty();
}

void QuickMatchManager::OnMatchSettingsNextButtonClicked() {
    Click();
    // The squad screen and the match read these, under the keys that the test series writes.
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, playerTeamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, curPlayerTeamId);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, oppoTeamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, curOppTeamId);
    Prefs::SetInt(GameData::PREFS_MATCH_OVERS, GameData::QUICKMATCH_OVERS.at(oversIndex));
    Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY,
                  GameData::QUICKMATCH_DIFFICULTIES.at(difficultyIndex));
    scenes::Load(scene_names::kStadiumSelection);
}

void QuickMatchManager::OnMatchSettingsBackButtonClicked() {
    Click();
    PanelHome->SetActive(true);
    PanelMatchSettings->SetActive(false);
}

void QuickMatchManager::OnStadiumSelectionNextButtonClicked() {
    Click();
    LoadSquadManagement();
}

void QuickMatchManager::OnStadiumSelectionBackButtonClicked() {
    Click();
    PanelMatchSettings->SetActive(true);
    PanelStadiumSelection->SetActive(false);
}

void QuickMatchManager::LoadSquadManagement() {
    scenes::Load(scene_names::kLoadingSquad);
}

void QuickMatchManager::LoadGame() {
    Click();
    scenes::Load(scene_names::kLoadingSquad);
}

void QuickMatchManager::OnPlayerSelectionBackButtonClicked() {
    Click();
    scenes::Load(scene_names::kLoadingHome);
}

void QuickMatchManager::LevelCheck() {
    lockImg->SetActive(false);
    MatchSettingNextButton->SetActive(true);
}

}  // namespace game
