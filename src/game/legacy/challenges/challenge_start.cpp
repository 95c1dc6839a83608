/*
 * States one challenge from its own fields, stores it in the preferences as the settings of the
 * match to come, and loads the squad scene. Start runs Prepare and then ShowBegin; the begin
 * screen's OK comes back through a callback to OnBegun, which a derived class can override.
 */
#include "game/legacy/challenges/challenge_start.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/legacy/challenges/begin_challenge_screen.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ChallengeStart);

using platform::Prefs;

void ChallengeStart::Start() {
    Prepare();
    ShowBegin();
}

void ChallengeStart::Prepare() {
    // The challenges' own database.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatChallenges);
    // Comes after the format is stored, which selects the database, and before ShowBegin asks for
    // team names.
    xmlGamePlayers->GetTeamsList();
    // The callback runs long after this method has returned, so it holds a Ref and tests it before
    // use.
    begin->RegisterCallback([self = Ref<ChallengeStart>(this)] {
        if (self) self->OnBegun();
    });
}

void ChallengeStart::ShowBegin() {
    const std::string player = xmlGamePlayers->GetTeamNameFromId(playerTeamType, playerTeamId);
    const std::string opponent = xmlGamePlayers->GetTeamNameFromId(oppoTeamType, oppoTeamId);
    // With a target of 38 in 2 overs the second text reads "SCORE 38 IN 2 OVERS". The looked-up
    // names go into the sentence, while the ids go to the screen's team labels.
    begin->SetText(
        fmt::format("{} need {} runs from {} overs against {}.", player, target, overs, opponent),
        fmt::format("SCORE {} IN {} OVERS", target, overs), challengeNumber, playerTeamType,
        playerTeamId, oppoTeamType, oppoTeamId);
    begin->Show(true);
}

void ChallengeStart::OnBegun() {
    // Must come before the load, since the squad screen and the match take their settings from the
    // preferences.
    StoreMatchSettings();
    scenes::Load(scene_names::kLoadingSquad);
}

void ChallengeStart::StoreMatchSettings() const {
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, playerTeamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, playerTeamId);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, oppoTeamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, oppoTeamId);
    Prefs::SetInt(GameData::PREFS_MATCH_OVERS, overs);
    Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, difficulty);
    Prefs::SetInt(GameData::PREFS_CUR_CHALLENGE_ID, challengeNumber);
    // ChallengeMatchEnd reads this back and calls the challenge met when the score is at least
    // this number.
    Prefs::SetInt(kTargetKey, target);
}

void ChallengeStart::OnBack() {
    MiscManager::PlayButtonClickSound();
    scenes::Load(scene_names::kLoadingHome);
}

}  // namespace game
