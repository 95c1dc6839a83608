#include "game/legacy/match_road/legacy_match_road.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/storage/classic_player.h"
#include "game/home/navigation/menu_actions.h"
#include "game/match/director/match_manager.h"
#include "game/match/director/match_road.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/tournament_replies.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/featured/practice_mode_team_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(LegacyMatchRoad);

namespace {

/// How the live match finds the road of the single-player game, without knowing of it.
class Road final : public MatchRoad {
public:
    bool IsOn() const override { return LegacyMatchRoad::IsOn(); }
    void MatchEnded(MatchOutcome outcome) override { LegacyMatchRoad::MatchEnded(outcome); }
    std::string HomeScene() override { return LegacyMatchRoad::HomeScene(); }
};

Road road;
[[maybe_unused]] const bool kRoadInstalled = MatchRoad::Install(road);

}  // namespace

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
    busy->SetActive(true);
    ServerManager::Instance->GetHomeScreenData(WhileAlive(this, &LegacyMatchRoad::OnHomeData));
}

void LegacyMatchRoad::OnHomeData(const std::optional<HomeScreenData>& data) {
    if (!data || data->nonVrdPotDetail._id.empty()) return Fail();
    ServerManager::Instance->GetTournament(data->nonVrdPotDetail._id,
                                           WhileAlive(this, &LegacyMatchRoad::OnPot));
}

void LegacyMatchRoad::OnPot(const std::optional<Tournament>& found) {
    if (!found || found->_id.empty()) return Fail();
    Tournament pot = *found;
    DataBankManager& store = *DataBankManager::Instance();
    store.SetGameMode(GameMode::PracticeMode);
    practiceTeam->Set_PracticeTeam();
    pot.tournament_category = "PRACTICE";
    // The search stores the tournament's overs for the match: they are the set-up's.
    pot.overs = Prefs::GetInt(GameData::PREFS_MATCH_OVERS, pot.overs);
    store.EncryptSessionTournamentData(pot);
    Prefs::SetInt(kRoadFormatKey, GameData::MatchFormat());
    if (!IsOn()) Prefs::SetString(kRoadNameKey, Prefs::GetString(ClassicPlayer::kNameKey));
    Prefs::SetInt(kRoadKey, 1);
    menu::LeaveFor(scene_names::kMatchmaking, true);
}

void LegacyMatchRoad::Fail() {
    busy->SetActive(false);
    menu::ShowNotice("THE MATCH CAN'T BE STARTED JUST NOW. PLEASE TRY AGAIN IN A MOMENT.",
                     "NOTICE");
}

void LegacyMatchRoad::MatchEnded(MatchOutcome outcome) {
    if (IsOn() && MatchManager::Instance) MatchManager::Instance->SaveMatchStats(outcome);
}

std::string LegacyMatchRoad::HomeScene() {
    End();
    return scenes::Exists(scene_names::kLegacyHome) ? scene_names::kLegacyHome
                                                    : scene_names::kTitleSplash;
}

}  // namespace game
