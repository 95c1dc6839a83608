/*
 * Carries a World Cup run from match to match and keeps the progress file and the server in step
 * with it. A finished or abandoned match goes through Record to PublishProgress, which either
 * saves and announces the next match or, when no match is left, reports the final position. Server
 * replies arrive later through callbacks, so the code in them cannot assume that the screen or the
 * current match is the one that sent the request. ReadProgressFile restores a run only after all
 * its checks have passed.
 */
#include "game/offline_modes/world_cup/tournament_controller.h"

#include "engine/core/json_records.h"
#include "game/foundation/config/game_data.h"
#include "game/home/navigation/menu_actions.h"
#include "game/offline_modes/world_cup/custom_match_making_manager.h"
#include "game/offline_modes/world_cup/lobby/tournament_ui_manager.h"
#include "game/offline_modes/world_cup/world_cup_notices.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/data_files.h"

namespace game {

REGISTER(TournamentController);

using platform::DataFiles;

void TournamentController::SetDifficulty(TournamentDifficulty difficulty) {
    // The lookup throws for a difficulty without a league, and does so before either field
    // changes, so the two cannot drift apart.
    worldCupDifficultyDetails =
        DataBankManager::Instance()->Config().cricketLeagues.at(static_cast<size_t>(difficulty));
    tournamentDifficulty = difficulty;
}

void TournamentController::UserDetailsReady() {
    Begin();
    PublishProgress();
}

void TournamentController::SetUpUserMatchAndStart() {
    currentMatch->SetUserBattleGame(userTeamName);
    Simulator().SimulateTargetForUserMatch(*currentMatch);
    // The callback keeps the match that was current when the save was sent, so the undo below acts
    // on that one even if another has become current.
    SaveTournament([this, match = currentMatch](bool saved) {
        // The player may have gone back, or home, while the save was on its way.
        const Ref lobby = world_cup::TournamentUIManager::Instance;
        if (saved && lobby && lobby->ShowsNextMatch()) {
            return CustomMatchMakingManager::Instance->StartGame();
        }
        // The match never began: it must neither keep its target nor count as left.
        match->SetSimGame(match->teamOneName, match->teamTwoName, tournamentMatchOvers);
        // SaveTournament wrote the file with the target in it before asking the server, so the
        // file has to be written again after the undo.
        WriteProgressFile();
    });
}

void TournamentController::SimCurrentMatch(const std::string& winner) {
    MatchScoreCard& match = *currentMatch;
    // A card read from the file has no players yet.
    match.SetSimGame(match.teamOneName, match.teamTwoName, tournamentMatchOvers);
    match.isMatchSimulated = true;
    Simulator().SimulateFullMatchWonBy(match, winner);
    // Filled before the match is recorded, since recording may move currentMatch on and leave this
    // reference without its card.
    if (world_cup::TournamentUIManager::Instance)
        world_cup::TournamentUIManager::Instance->UpdateSimGamePopup(match);
    UserMatchCompleted();
    // When the run has just ended, PublishProgress returns before its own event, and this one
    // announces the cup's winner.
    onReadyForNextMatch.Raise();
}

void TournamentController::SimSecondHalfMatch() {
    Simulator().SimSecondInnings(*currentMatch);
}

// Anything but a complete card is ignored, so an abandoned match has to go to Record directly, as
// LoadTournament does.
void TournamentController::UserMatchCompleted() {
    if (currentMatch && currentMatch->matchStatus == MatchStatus::Complete) Record();
}

void TournamentController::Record() {
    if (!world_cup::TournamentUIManager::Instance) readyToShowUI = true;
    RecordUserMatch();
    PublishProgress();
}

void TournamentController::PublishProgress() {
    if (!currentMatch) {
        // TournamentCompleted does not write the file itself, unlike SaveTournament, so the final
        // state is stored here before the report goes out.
        WriteProgressFile();
        return TournamentCompleted();
    }
    SaveTournament();
    onReadyForNextMatch.Raise();
}

void TournamentController::TournamentCompleted(std::function<void()> callback) {
    menu::ShowBusy(true);
    ServerManager::Instance->WorldCupSetPlayerData(
        tournamentId, GetSaveDataText(), GetPlayerPosition(),
        [callback = std::move(callback)](const APIResponse& reply) {
            menu::ShowBusy(false);
            if (reply.Error) {
                world_cup::ShowReplyError("NOTICE", reply);
            } else {
                // Removed only after a reply without an error. Until then LoadTournament finds a
                // run with no current match and reports it again.
                DataFiles::Remove(ServerManager::kWorldCupProgressFile);
            }
            if (callback) callback();
        });
}

void TournamentController::SaveTournament(std::function<void(bool)> callback) {
    // The file comes before the request, so the progress is on disk even if the server refuses it
    // or never answers.
    WriteProgressFile();
    menu::ShowBusy(true);
    ServerManager::Instance->WorldCupSetPlayerData(
        tournamentId, GetSaveDataText(), std::nullopt,
        [callback = std::move(callback)](const APIResponse& reply) {
            menu::ShowBusy(false);
            if (reply.Error) world_cup::ShowReplyError("WARNING", reply);
            if (callback) callback(!reply.Error);
        });
}

void TournamentController::WriteProgressFile() const {
    DataFiles::Write(ServerManager::kWorldCupProgressFile, GetSaveDataText());
}

std::string TournamentController::GetSaveDataText() const {
    // Only the fields that TournamentSaver reflects are written. The fees and prizes are not among
    // them; ReadProgressFile finds them again from the difficulty.
    return json::Write<TournamentSaver>(*this);
}

bool TournamentController::ReadProgressFile() {
    const std::optional<std::string> text = DataFiles::Read(ServerManager::kWorldCupProgressFile);
    if (!text)
        log::Error("File does not exist: {}",
                   DataFiles::Path(ServerManager::kWorldCupProgressFile).string());
    std::optional<TournamentSaver> saved = text ? TournamentSaver::Read(*text) : std::nullopt;
    const size_t leagues = DataBankManager::Instance()->Config().cricketLeagues.size();
    // TournamentSaver checks the difficulty against the game settings, but SetDifficulty looks it
    // up in the store's leagues, a separate list. Without this test a shorter list would make it
    // throw.
    if (!saved || static_cast<size_t>(saved->tournamentDifficulty) >= leagues) return false;
    SetDifficulty(saved->tournamentDifficulty);
    Restore(std::move(*saved));
    return true;
}

void TournamentController::LoadTournament() {
    if (!ReadProgressFile()) return;
    if (!currentMatch) {
        TournamentCompleted();
    } else if (currentMatch->matchStatus == MatchStatus::Running) {
        // The status must change before the result is recorded, as the standings accept a lost
        // match of this kind only from an abandoned card.
        currentMatch->matchStatus = MatchStatus::Abandoned;
        Record();
    }
    onReadyForNextMatch.Raise();
}

std::string TournamentController::TeamIdOf(const std::string& country) {
    const std::string* id = GameData::MYCAREER_COUNTRY_NAMES.Find(country);
    // A country that the name table lacks gets "IND", so callers still receive an id.
    return id ? *id : "IND";
}

}  // namespace game
