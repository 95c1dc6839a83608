#include "game/legacy/match_road/legacy_match_road.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/start_up/launch.h"
#include "game/foundation/storage/classic_player.h"
#include "game/home/navigation/menu_actions.h"
#include "game/legacy/challenges/challenge_match_end.h"
#include "game/legacy/stadiums/select_stadium_manager.h"
#include "game/match/director/match_manager.h"
#include "game/match/director/match_road.h"
#include "game/match/score/score_controller.h"
#include "game/session/facade/server_manager.h"
#include "game/tournaments/featured/practice_mode_team_manager.h"
#include "game/tournaments/records/tournament.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(LegacyMatchRoad);

namespace {

/// How the live match finds the road of the single-player game, without knowing of it.
class Road final : public MatchRoad {
public:
    bool IsOn() const override { return LegacyMatchRoad::IsOn(); }
    int Format() const override { return LegacyMatchRoad::Format(); }
    std::string PlayerName() const override { return ClassicPlayer::DisplayName(); }
    int PlayerAvatar() const override { return ClassicPlayer::kAvatar; }
    void MatchEnded(MatchOutcome outcome) override { LegacyMatchRoad::MatchEnded(outcome); }
    std::string HomeScene() override { return LegacyMatchRoad::HomeScene(); }
};

Road road;
[[maybe_unused]] const bool kRoadInstalled = MatchRoad::Install(road);

}  // namespace

const StadiumData* LegacyMatchRoad::LiveGroundOf(const std::string& stadiumId) {
    const std::string* name = GameData::intl_stadiumsdata.Find(stadiumId);
    if (!name) return nullptr;
    for (const StadiumData* ground :
         {&Stadiums::stadium_Chennai, &Stadiums::stadium_Mumbai, &Stadiums::stadium_Sydney}) {
        if (ground->key_stadium == text::Upper(*name)) return ground;
    }
    return nullptr;
}

const StadiumData& LegacyMatchRoad::GroundFor(int format, const std::string& stadiumId) {
    // The formats whose road passes the stadium screen are those it can go back from.
    if (SelectStadiumManager::PreviousSceneOf(format).empty()) return kGround;
    const StadiumData* ground = LiveGroundOf(stadiumId);
    return ground ? *ground : kGround;
}

bool LegacyMatchRoad::IsOn() {
    return Prefs::GetInt(kRoadKey) != 0;
}

int LegacyMatchRoad::Format() {
    return IsOn() ? Prefs::GetInt(kRoadFormatKey) : 0;
}

void LegacyMatchRoad::End() {
    GiveNameBack();
    Prefs::SetInt(kRoadKey, 0);
}

void LegacyMatchRoad::GiveNameBack() {
    if (IsOn()) Prefs::SetString(ClassicPlayer::kNameKey, Prefs::GetString(kRoadNameKey));
}

void LegacyMatchRoad::Begin() {
    // The match is played on the player's account. A screen opened before anybody signed in (a
    // staged one) signs him in first, and then comes back here.
    if (!ServerManager::Instance) {
        launch::classic = true;
        launch::classicScene = scenes::Current();
        return scenes::Load(scene_names::kStartUp);
    }
    busy->SetActive(true);
    ServerManager::Instance->GetPracticePot(WhileAlive(this, &LegacyMatchRoad::OnPot));
}

void LegacyMatchRoad::OnPot(const std::optional<Tournament>& found) {
    if (!found) return Fail();
    Tournament pot = *found;
    // The live match plays the set-up's overs, in place of the tournament's own.
    pot.overs = GameData::StoredOvers();
    pot.MoveTo(std::string(
        GroundFor(GameData::MatchFormat(),
                  Prefs::GetString(GameData::PREFS_SELECTED_STADIUM, GameData::FREE_STADIUM_ID))
            .key_stadium));
    practiceTeam->TakePracticePot(pot);
    Prefs::SetInt(kRoadFormatKey, GameData::MatchFormat());
    if (!IsOn()) Prefs::SetString(kRoadNameKey, Prefs::GetString(ClassicPlayer::kNameKey));
    StoreSides();
    Prefs::SetInt(kRoadKey, 1);
    menu::LeaveFor(scene_names::kLoadingVersus, true);
}

namespace {

/// The live match's settings write teams of their own over the set-up's, so the road keeps its
/// sides under keys of its own.
constexpr auto kSideKey = "S_CLASSIC_MATCH_ROAD_{}_{}";

void StoreSide(std::string_view whose, const LegacyMatchRoad::Side& side) {
    Prefs::SetString(fmt::format(kSideKey, whose, "TYPE"), side.type);
    Prefs::SetString(fmt::format(kSideKey, whose, "ID"), side.id);
    Prefs::SetString(fmt::format(kSideKey, whose, "NAME"), side.name);
}

LegacyMatchRoad::Side StoredSide(std::string_view whose) {
    return {Prefs::GetString(fmt::format(kSideKey, whose, "TYPE")),
            Prefs::GetString(fmt::format(kSideKey, whose, "ID")),
            Prefs::GetString(fmt::format(kSideKey, whose, "NAME"))};
}

}  // namespace

void LegacyMatchRoad::StoreSides() const {
    if (xmlGamePlayers->teams.empty()) xmlGamePlayers->GetTeamsList();
    const auto side = [this](const char* typeKey, const char* idKey) {
        Side stored{Prefs::GetString(typeKey), Prefs::GetString(idKey), ""};
        stored.name = text::Upper(xmlGamePlayers->GetTeamNameFromId(stored.type, stored.id));
        // The computer's side plays under this name, which may not be empty.
        if (stored.name.empty()) stored.name = stored.id;
        return stored;
    };
    StoreSide("USER", side(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE,
                           GameData::PREFS_LAST_SEL_PLAYER_TEAM));
    StoreSide("COMPUTER", side(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE,
                               GameData::PREFS_LAST_SEL_OPPONENT_TEAM));
}

void LegacyMatchRoad::StoreSidesForMatch() {
    const Side user = UserSide(), computer = ComputerSide();
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, user.type);
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, user.id);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, computer.type);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, computer.id);
}

LegacyMatchRoad::Side LegacyMatchRoad::UserSide() {
    return StoredSide("USER");
}

LegacyMatchRoad::Side LegacyMatchRoad::ComputerSide() {
    return StoredSide("COMPUTER");
}

void LegacyMatchRoad::Fail() {
    busy->SetActive(false);
    menu::ShowNotice("THE MATCH CAN'T BE STARTED JUST NOW. PLEASE TRY AGAIN IN A MOMENT.",
                     "NOTICE");
}

void LegacyMatchRoad::MatchEnded(MatchOutcome outcome) {
    if (!IsOn() || !MatchManager::Instance) return;
    // A challenge is won by making its runs, whatever the computer's side made: its end screen
    // says SUCCESS or FAILED by that, and the statistics count the same result.
    if (Format() == GameData::kFormatChallenges) {
        outcome = ChallengeMatchEnd::IsMet(MatchManager::Instance->scoreController->RunsTaken())
                      ? MatchOutcome::Win
                      : MatchOutcome::Lost;
    }
    MatchManager::Instance->SaveMatchStats(outcome);
}

std::string LegacyMatchRoad::HomeScene() {
    End();
    return scenes::Exists(scene_names::kLegacyHome) ? scene_names::kLegacyHome
                                                    : scene_names::kTitleSplash;
}

}  // namespace game
