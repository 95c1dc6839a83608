/*
 * Drives a set-up screen of two team wheels and two selectors, with the choices on offer left to
 * overrides. Start decides whether stored choices are resumed and hands Init to the saved-game
 * check; Init sets the panels, the selectors and, through FillSide, both wheels. Update then reads
 * the team under each resting wheel's mark and shows NEXT only for a pair that IsDiffOpponents
 * accepts. The type pointers, oversIndex and difficultyIndex are positions in the lists that
 * TeamTypes, Overs and Difficulties return, and must stay within them.
 */
#include "game/legacy/quick_match/team_set_up_screen.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/home/popups/generic_popup.h"
#include "game/legacy/home/home_ui_manager.h"
#include "game/legacy/quick_match/qm_team_scroll_controller.h"
#include "game/legacy/saved_games/saved_game_checker.h"
#include "game/legacy/tournaments/cup_rules.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

/// The lists lay their cells out in the first frame; they snap once that is done.
constexpr float kSnapDelay = 0.1f;

/// The home's list that offers a set-up of that format: the test series is one of MORE MODES,
/// and a cup one of TOURNAMENTS; the quick match has a tile of its own.
HomeUIManager::List ListOffering(int format) {
    if (format == GameData::kFormatTestSeries) return HomeUIManager::List::Modes;
    if (CupRules::Find(format)) return HomeUIManager::List::Tournaments;
    return HomeUIManager::List::None;
}

}  // namespace

void TeamSetUpScreen::Awake() {
    sfx = FindByTag("sfx");
}

// Makes no sound when the scene has no node tagged "sfx" or there is no SFXManager.
void TeamSetUpScreen::Click() {
    if (sfx && SFXManager::instance) SFXManager::instance->PlayButton();
}

// The test empties returningTo whenever it is set, so a return counts once; if it names another
// scene it is used up all the same and the screen starts afresh.
void TeamSetUpScreen::Start() {
    // Only the scene that the stadium screen went back to goes on from what was stored.
    resumes = !returningTo.empty() && std::exchange(returningTo, {}) == scenes::Current() &&
              GameData::MatchFormat() == MatchFormat();
    // Written after the test above, so that the test sees the format from before this screen.
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, MatchFormat());
    // The lists show the team table, which the database builds when the screen wakes.
    xmlGamePlayers->SetRootName();
    xmlGamePlayers->GetTeamsList();
    // One callback goes to the match's loading scene, the other sets this screen up. Update can
    // run before either is called, when the wheels have no rows yet.
    savedGameChecker->CheckSavedGames([] { scenes::Load(scene_names::kLoadingMatch); },
                                      WhileAlive(this, &TeamSetUpScreen::Init));
}

void TeamSetUpScreen::Init() {
    const LeftAs left = resumes ? StoredChoices() : LeftAs{};
    PanelHome->SetActive(!resumes);
    PanelMatchSettings->SetActive(resumes);
    PanelSavedGamePopup->SetActive(false);
    // A stored type that is not on offer comes as -1 and becomes 0, the first type.
    curPlayerTeamTypePointer = std::max(left.playerType, 0);
    curOpponentTeamTypePointer = std::max(left.oppoType, 0);
    // With -1 the position keeps the value it already had, which is then fitted below.
    if (left.overs >= 0) oversIndex = left.overs;
    if (left.difficulty >= 0) difficultyIndex = left.difficulty;
    // A screen whose choices are fewer than the scene's first position starts at its last, and a
    // single choice has no arrow to press (a world cup's one length of match).
    FitSelector(oversIndex, static_cast<int>(Overs().size()), *oversNextButton, *oversPrevButton);
    FitSelector(difficultyIndex, static_cast<int>(Difficulties().size()), *diffNextButton,
                *diffPrevButton);
    // The labels index their lists directly, so they are written only after both positions have
    // been fitted.
    ShowOvers();
    ShowDifficulty();
    // The user's wheel may be meant to stay where it is, but a resumed team has to be brought
    // under the mark.
    FillSide(true, MovesPlayerListAtStart() || resumes, left.playerTeam);
    FillSide(false, true, left.oppoTeam);
}

TeamSetUpScreen::LeftAs TeamSetUpScreen::StoredChoices() const {
    using platform::Prefs;
    // The position of a value in a list, or -1 when it is absent: in 2, 5, 10 the value 5 gives 1
    // and 7 gives -1.
    const auto at = [](auto choices, const auto& value) {
        const auto found = std::ranges::find(choices, value);
        return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
    };
    LeftAs left{
        .playerType = at(TeamTypes(), Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE)),
        .oppoType = at(TeamTypes(), Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE)),
        .overs = at(Overs(), Prefs::GetInt(GameData::PREFS_MATCH_OVERS)),
        .difficulty = at(Difficulties(), Prefs::GetInt(GameData::PREFS_MATCH_DIFFICULTY))};
    // A team is looked for only in its own type's list.
    if (left.playerType >= 0)
        left.playerTeam = Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM);
    if (left.oppoType >= 0)
        left.oppoTeam = Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM);
    return left;
}

// An empty or unknown id gives the side's initial row. The wheel must already be filled with the
// type that the team belongs to.
int TeamSetUpScreen::RowOf(bool isPlayer, const std::string& teamId) const {
    const Ref<QMTeamScrollController> list = List(isPlayer);
    for (int row = 0; !teamId.empty() && row < list->RowCount(); ++row) {
        if (list->GetTeamIdFromIndex(row) == teamId) return row;
    }
    return isPlayer ? INIT_PLAYER_TEAM_ID : INIT_OPP0_TEAM_ID;
}

Ref<QMTeamScrollController> TeamSetUpScreen::List(bool isPlayer) const {
    return isPlayer ? Ref<QMTeamScrollController>(playerScrollController)
                    : Ref<QMTeamScrollController>(oppoScrollController);
}

// Counts the rows loaded; an override may take its count from elsewhere, which ReadCentredTeam
// allows for.
int TeamSetUpScreen::RowsOfSide(bool isPlayer) const {
    return List(isPlayer)->RowCount();
}

// The order matters: the type is stored before OnTeamTypeChosen, which may read it, and the wheel
// is filled before RowOf and ShowSide look into its rows. The snap is started last and acts only
// after its delay.
void TeamSetUpScreen::FillSide(bool isPlayer, bool move, const std::string& teamId) {
    const std::string& type =
        TeamTypes()[isPlayer ? curPlayerTeamTypePointer : curOpponentTeamTypePointer];
    TeamType(isPlayer) = type;
    (isPlayer ? playerTeamTypeText : oppoTeamTypeText)->SetText(TypeTitle(type));
    OnTeamTypeChosen(isPlayer);
    const Ref<QMTeamScrollController> list = List(isPlayer);
    list->InitData(type, Sides());
    const int row = RowOf(isPlayer, teamId);
    ShowSide(isPlayer, row);
    if (move) list->myScroller->JumpToDataIndex(row);
    StartRoutine(SnapAfter(list));
}

void TeamSetUpScreen::ShowSide(bool isPlayer, int row) {
    const Ref<QMTeamScrollController> list = List(isPlayer);
    // A row outside the wheel leaves the old name and rank standing, as on an empty wheel, where
    // no row is valid.
    if (row < 0 || row >= list->RowCount()) return;
    (isPlayer ? playerTeamNameText : oppoTeamNameText)->SetText(list->GetTeamNameFromIndex(row));
    (isPlayer ? playerTeamRankText : oppoTeamRankText)
        ->SetText(fmt::format("AVG. RANK {}", list->GetTeamAvgRank(row)));
}

Routine TeamSetUpScreen::SnapAfter(Ref<QMTeamScrollController> list) {
    co_await Seconds(kSnapDelay);
    // The wheel may have gone during the wait, so it is tested again before use.
    if (list) list->SnapCells();
}

void TeamSetUpScreen::Update() {
    if (input::KeyReleased("Escape")) {
        // Taken before the popup is looked at, so the press is used up even while the offer of a
        // saved match is open.
        input::TakeKey("Escape");
        // The offer of a saved match is answered by its buttons only.
        if (!PanelSavedGamePopup->ActiveSelf()) HandleBackKey();
    }
    // While the offer is open, the chosen teams and NEXT stay as they were.
    if (PanelSavedGamePopup->ActiveSelf()) return;
    ReadCentredTeam(true);
    ReadCentredTeam(false);
    // A wheel in motion still counts with the team it last rested on.
    NextButton->SetActive(IsDiffOpponents(curPlayerTeamId, curOppTeamId));
}

void TeamSetUpScreen::HandleBackKey() {
    // The shared notice lies over everything; then the screen's own popups, then its panels,
    // each as its own BACK would.
    if (GenericPopup::instance && GenericPopup::instance->IsPopupActive()) {
        return GenericPopup::instance->HidePopup();
    }
    // Each layer that answers ends the method, so one press goes back one step.
    if (CloseOwnPopup()) return;
    if (PanelStadiumSelection->ActiveSelf()) return OnStadiumSelectionBackButtonClicked();
    if (PanelMatchSettings->ActiveSelf()) return OnMatchSettingsBackButtonClicked();
    if (PanelHome->ActiveSelf()) OnPlayerSelectionBackButtonClicked();
}

void TeamSetUpScreen::ReadCentredTeam(bool isPlayer) {
    const Ref<QMTeamScrollController> list = List(isPlayer);
    const Ref<ui::RecyclingList> scroller = list->myScroller;
    // A moving wheel keeps its last reading, and one without rows has nothing to read, as before
    // Init has run.
    if (!scroller || scroller->IsMoving() || list->RowCount() == 0) return;
    const int cell = scroller->GetCellViewIndexAtPosition(scroller->ScrollPosition() + kCentreMark);
    (isPlayer ? playerIndex : oppoIndex) = cell;
    if (cell < 0) return;
    // Cell numbers can run past the rows: with 10 teams, cell 23 is row 3. The max keeps the
    // divisor from being 0.
    const int row = cell % std::max(RowsOfSide(isPlayer), 1);
    // RowsOfSide can be larger than the rows loaded; a row beyond them has no team, so the earlier
    // choice stays.
    if (row >= list->RowCount()) return;
    (isPlayer ? playerDataIndex : oppoDataIndex) = row;
    (isPlayer ? curPlayerTeamId : curOppTeamId) = list->GetTeamIdFromIndex(row);
    ShowSide(isPlayer, row);
}

void TeamSetUpScreen::StepTeamType(bool isPlayer, int step) {
    const int count = static_cast<int>(TeamTypes().size());
    int& pointer = isPlayer ? curPlayerTeamTypePointer : curOpponentTeamTypePointer;
    // Wraps at both ends. A C++ remainder can be negative, hence the added count: with 4 types,
    // stepping back from 0 gives (-1 + 4) % 4 = 3, and stepping on from 3 gives 0. There must be
    // at least one type.
    pointer = ((pointer + step) % count + count) % count;
    // No team is passed, so the new type opens at the side's initial row, and the wheel is moved
    // there in any case.
    FillSide(isPlayer, true);
}

void TeamSetUpScreen::OnPlayerNextTeamTypeClicked() {
    StepTeamType(true, 1);
}
void TeamSetUpScreen::OnPlayerPrevTeamTypeClicked() {
    StepTeamType(true, -1);
}
void TeamSetUpScreen::OnOppoNextTeamTypeClicked() {
    StepTeamType(false, 1);
}
void TeamSetUpScreen::OnOppoPrevTeamTypeClicked() {
    StepTeamType(false, -1);
}

// Stops at the ends instead of wrapping. With last = 3, a step on from 2 reaches 3 and disables
// next; a step back from 1 reaches 0 and disables prev. Anywhere between, both arrows work.
void TeamSetUpScreen::StepSelector(int& position, int last, int step, ui::Button& next,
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

// Count must be at least 1, as clamp needs an upper bound not below 0. Position 7 of 5 choices
// becomes 4, with only prev enabled; a single choice disables both arrows.
void TeamSetUpScreen::FitSelector(int& position, int count, ui::Button& next, ui::Button& prev) {
    position = std::clamp(position, 0, count - 1);
    next.SetInteractable(position < count - 1);
    prev.SetInteractable(position > 0);
}

void TeamSetUpScreen::ShowOvers() {
    textOvers->SetText(std::to_string(Overs()[oversIndex]));
}

void TeamSetUpScreen::ShowDifficulty() {
    // Difficulties count from 1 and the names from 0, so difficulty 1 takes the first name; `at`
    // throws for a number without one.
    textDifficulty->SetText(GameData::DIFFICULTY_NAMES.at(Difficulties()[difficultyIndex] - 1));
}

void TeamSetUpScreen::OnOversNextClicked() {
    Click();
    StepSelector(oversIndex, static_cast<int>(Overs().size()) - 1, 1, *oversNextButton,
                 *oversPrevButton);
    // Comes after the step, since the label is read from the new position.
    ShowOvers();
}

void TeamSetUpScreen::OnOversPrevClicked() {
    Click();
    StepSelector(oversIndex, static_cast<int>(Overs().size()) - 1, -1, *oversNextButton,
                 *oversPrevButton);
    ShowOvers();
}

void TeamSetUpScreen::OnDifficulyNextClicked() {
    Click();
    StepSelector(difficultyIndex, static_cast<int>(Difficulties().size()) - 1, 1, *diffNextButton,
                 *diffPrevButton);
    ShowDifficulty();
}

void TeamSetUpScreen::OnDifficulyPrevClicked() {
    Click();
    StepSelector(difficultyIndex, static_cast<int>(Difficulties().size()) - 1, -1, *diffNextButton,
                 *diffPrevButton);
    ShowDifficulty();
}

void TeamSetUpScreen::OnPlayerSelectionBackButtonClicked() {
    Click();
    // The home is told which list to return to before its loading scene replaces this one.
    HomeUIManager::ReturnTo(ListOffering(MatchFormat()));
    scenes::Load(scene_names::kLoadingHome);
}

// Only the panels change, so the teams, overs and difficulty chosen are still there on the next
// visit to the settings.
void TeamSetUpScreen::OnMatchSettingsBackButtonClicked() {
    Click();
    PanelHome->SetActive(true);
    PanelMatchSettings->SetActive(false);
}

void TeamSetUpScreen::OnStadiumSelectionNextButtonClicked() {
    Click();
    LoadSquadManagement();
}

void TeamSetUpScreen::OnStadiumSelectionBackButtonClicked() {
    Click();
    PanelMatchSettings->SetActive(true);
    PanelStadiumSelection->SetActive(false);
}

void TeamSetUpScreen::LoadSquadManagement() {
    scenes::Load(scene_names::kLoadingSquad);
}

}  // namespace game
