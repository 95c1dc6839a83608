/*
 * Sets up a single match on top of the shared team screen, where a cup or the plain quick match
 * decides what may be chosen. The overrides for types, overs, difficulties and sides ask Cup first
 * and otherwise fall back on the quick match's own choices. The teams' NEXT leads to the fee popup
 * or straight to the match settings, whose NEXT stores the choices and loads the stadium scene.
 */
#include "game/legacy/quick_match/quick_match_manager.h"

#include <array>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/legacy/quick_match/qm_team_scroll_controller.h"
#include "game/legacy/saved_games/saved_game_checker.h"
#include "game/legacy/tournaments/cup_rules.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

/// The regional leagues whose quick matches cost a fee.
constexpr std::array kPaidTeamTypes{GameData::TeamType::MPL, GameData::TeamType::CSL,
                                    GameData::TeamType::ICL};

// GWK is matched by its id before the table is asked; a type that the table lacks costs nothing.
bool CostsFee(const std::string& teamType) {
    if (teamType == "GWK") return true;
    const GameData::TeamType* type = GameData::TeamTypes.Find(teamType);
    return type && std::ranges::find(kPaidTeamTypes, *type) != kPaidTeamTypes.end();
}

}  // namespace

REGISTER(QuickMatchManager);

// A format that no cup has gives null just as 0 does, and the screen then acts as the quick match
// throughout.
const CupRules* QuickMatchManager::Cup() const {
    return cupFormat == 0 ? nullptr : CupRules::Find(cupFormat);
}

int QuickMatchManager::MatchFormat() const {
    return Cup() ? cupFormat : GameData::kFormatScoreMode;
}

std::span<const std::string> QuickMatchManager::TeamTypes() const {
    if (const CupRules* cup = Cup()) return cup->teamTypes;
    return GameData::QuickMatchTeamTypes;
}

// A type without a display name is shown under its own id.
std::string QuickMatchManager::TypeName(const std::string& teamType) {
    const std::string* name = GameData::TEAMTYPE_NAMES.Find(teamType);
    return name ? *name : teamType;
}

// An unknown type counts as one team, not none.
int QuickMatchManager::TeamCount(const std::string& teamType) {
    const int* count = GameData::TeamsInTeamType.Find(teamType);
    return count ? *count : 1;
}

std::string QuickMatchManager::TypeTitle(const std::string& teamType) const {
    return TypeName(teamType);
}

// The base screen takes the centred cell modulo this count, so it has to agree with the wheel's
// rows: with 10 teams, cell 13 is row 3.
int QuickMatchManager::RowsOfSide(bool isPlayer) const {
    return isPlayer ? playerTeamTypeTotalTeams : oppoTeamTypeTotalTeams;
}

std::span<const int> QuickMatchManager::Overs() const {
    if (const CupRules* cup = Cup()) return cup->overs;
    return GameData::QUICKMATCH_OVERS;
}

std::span<const int> QuickMatchManager::Difficulties() const {
    if (const CupRules* cup = Cup()) return cup->difficulties;
    return GameData::QUICKMATCH_DIFFICULTIES;
}

std::span<const std::string_view> QuickMatchManager::Sides() const {
    if (const CupRules* cup = Cup()) return cup->sides;
    return {};
}

// FillSide stores the side's type before it calls this, and TeamCount depends on that. Where a cup
// names its sides, their number counts instead, because the wheel is then cut down to them.
void QuickMatchManager::OnTeamTypeChosen(bool isPlayer) {
    const std::span<const std::string_view> sides = Sides();
    (isPlayer ? playerTeamTypeTotalTeams : oppoTeamTypeTotalTeams) =
        sides.empty() ? TeamCount(TeamType(isPlayer)) : static_cast<int>(sides.size());
}

void QuickMatchManager::OnPlayerSelectionNextButtonClicked() {
    Click();
    // A cup's matches were paid for with the cup.
    const bool paid = Cup() || Prefs::GetInt(kFeeKey, 0) != 0;
    // One paying type on either side is enough, and two of them still cost a single fee.
    if (!paid && (CostsFee(playerTeamType) || CostsFee(oppoTeamType))) {
        ShowMatchFeePopup();
    } else {
        OpenMatchSettings();
    }
}

void QuickMatchManager::ShowMatchFeePopup() {
    // Exactly 500 coins are enough; with 499 the popup opens but its coin button cannot be
    // pressed.
    ButtonMatchFeeCoins->SetInteractable(PreferenceUtility::GetCurrentCoins() >= kMatchFee);
    PanelMatchFeePopup->SetActive(true);
}

void QuickMatchManager::OnMatchFeeCoinsClicked() {
    Click();
    // The balance is read again, since the button's state dates from when the popup was shown.
    if (PreferenceUtility::GetCurrentCoins() < kMatchFee) return;
    // Stored first, so that the payment saves the two together.
    Prefs::SetInt(kFeeKey, 1);
    PreferenceUtility::DeductCoins(kMatchFee);
    // Both displays are refreshed after the deduction, so that they show the reduced balance.
    topbarManager->UpdateTopBar();
    LocalBalance::RefreshAll();
    OpenMatchSettings();
}

void QuickMatchManager::OnMatchFeeWatchVideoClicked() {
    Click();
}

// True tells HandleBackKey that the press is used up; false lets it go on to the panels.
bool QuickMatchManager::CloseOwnPopup() {
    if (!PanelMatchFeePopup->ActiveSelf()) return false;
    CloseMatchFeePopup();
    return true;
}

void QuickMatchManager::CloseMatchFeePopup() {
    Click();
    PanelMatchFeePopup->SetActive(false);
}

// Reached with the fee popup open or without it, so the popup is closed in either case.
void QuickMatchManager::OpenMatchSettings() {
    CloseMatchFeePopup();
    PanelHome->SetActive(false);
    PanelMatchSettings->SetActive(true);
}

void QuickMatchManager::OnMatchSettingsNextButtonClicked() {
    Click();
    // The squad screen and the match read these, under the keys that the test series writes.
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, playerTeamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, curPlayerTeamId);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, oppoTeamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, curOppTeamId);
    // The overs and the difficulty are stored as values, not as positions: if the overs were 2, 5
    // and 10, position 1 would store 5. StoredChoices turns them back into positions.
    Prefs::SetInt(GameData::PREFS_MATCH_OVERS, Overs()[oversIndex]);
    Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, Difficulties()[difficultyIndex]);
    scenes::Load(scene_names::kStadiumSelection);
}

void QuickMatchManager::LoadGame() {
    Click();
    LoadSquadManagement();
}

void QuickMatchManager::Init() {
    // The base goes first, because it sets whether the settings panel is active, which the test
    // below reads.
    TeamSetUpScreen::Init();
    // Back from the stadium, at the match settings, as the teams' NEXT leaves them.
    if (PanelMatchSettings->ActiveSelf()) LevelCheck();
}

void QuickMatchManager::LevelCheck() {
    lockImg->SetActive(false);
    MatchSettingNextButton->SetActive(true);
}

}  // namespace game
