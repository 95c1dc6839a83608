/*
 * Gives the shared team screen what a test series needs: its match format and its tables of team
 * types, overs and difficulties, handed to the base class through virtual methods. The Next
 * handlers move forward by hiding one panel and showing the following one, from teams to match
 * settings to stadium. LoadSquadManagement then writes the choices to the preferences before the
 * base class goes on.
 */
#include "game/legacy/quick_match/test_series_manager.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/quick_match/qm_team_scroll_controller.h"
#include "game/legacy/saved_games/saved_game_checker.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

/// The id of that row; between rows, the team last settled on.
std::string RowId(const QMTeamScrollController& list, int row, const std::string& settled) {
    // The upper end is exclusive: in a list of 8 rows, 7 is looked up, while -1 and 8 fall back on
    // the settled id, as does any row of an empty list.
    return row >= 0 && row < list.RowCount() ? list.GetTeamIdFromIndex(row) : settled;
}

}  // namespace

REGISTER(TestSeriesManager);

void TestSeriesManager::Init() {
    TeamSetUpScreen::Init();
    // The label shows the key as it is spelled, but the picture is looked up by the key in lower
    // case, so the sprite has to be named that way.
    const std::string_view ground = LegacyMatchRoad::kGround.key_stadium;
    groundName->SetText(std::string(ground));
    groundPicture->SetSprite(Asset<Sprite>::Find("sprites/stadiums/" + text::Lower(ground)));
}

int TestSeriesManager::MatchFormat() const {
    return GameData::kFormatTestSeries;
}

std::span<const std::string> TestSeriesManager::TeamTypes() const {
    return GameData::TestSeriesTeamTypes;
}

std::span<const int> TestSeriesManager::Overs() const {
    return GameData::TEST_OVERS;
}

std::span<const int> TestSeriesManager::Difficulties() const {
    return GameData::TEST_DIFFICULTIES;
}

void TestSeriesManager::OnPlayerSelectionNextButtonClicked() {
    Click();
    PanelHome->SetActive(false);
    PanelMatchSettings->SetActive(true);
}

void TestSeriesManager::OnMatchSettingsNextButtonClicked() {
    Click();
    PanelMatchSettings->SetActive(false);
    PanelStadiumSelection->SetActive(true);
}

void TestSeriesManager::LoadSquadManagement() {
    // Storing comes first, so the preferences are written before the base class takes the player
    // on.
    SavePrefsForGameScene();
    TeamSetUpScreen::LoadSquadManagement();
}

void TestSeriesManager::LoadGame() {
    LoadSquadManagement();
}

void TestSeriesManager::SavePrefsForGameScene() {
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatTestSeries);
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, playerTeamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM,
                     RowId(*List(true), playerIndex, curPlayerTeamId));
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, oppoTeamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM,
                     RowId(*List(false), oppoIndex, curOppTeamId));
    // The values themselves are stored, not their positions: difficultyIndex 1 writes the second
    // entry of its table. Span indexing checks no bounds, so both positions must lie within their
    // tables here.
    Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, Difficulties()[difficultyIndex]);
    Prefs::SetInt(GameData::PREFS_MATCH_OVERS, Overs()[oversIndex]);
    Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, kStadium);
    Prefs::SetInt(GameData::PREFS_PITCH_TYPE, kPitchType);
    Prefs::SetInt(GameData::PREFS_PITCH_WEATHER, kPitchWeather);
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, kMatchTime);
}

}  // namespace game
