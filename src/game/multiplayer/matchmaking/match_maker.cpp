/*
 * Looks for an opponent through the room service and starts the match against a person or a bot.
 * Start connects, the connected callback joins the lobby, and both ways of finding an opponent end
 * in StartMatch, which waits briefly and loads the match. Two flags steer it: isMatchAgreed stops
 * a second start, and isSearchOver makes late callbacks do nothing. Failures go through Fail,
 * which leaves the service before it tells the user.
 */
#include "game/multiplayer/matchmaking/match_maker.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/start_up/launch.h"
#include "game/foundation/util/utils.h"
#include "game/match/director/match_road.h"
#include "game/multiplayer/matchmaking/matchmaking_sound_controller.h"
#include "game/multiplayer/matchmaking/mp_score_mode_manager.h"
#include "game/multiplayer/matchmaking/player_profiles.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/session/auth/damaged_files_popup.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "protocol/settings.h"

namespace game {
namespace {

// Milliseconds, unlike the seconds below. OptionsOfRoom gives them to the room service as the time
// a dropped player's seat is kept and the time an empty room is kept.
constexpr int kSeatKeptMs = 15000, kEmptyRoomKeptMs = 20000;
constexpr float kStartSeconds = 3;

DataBankManager& Store() {
    return *DataBankManager::Instance();
}

}  // namespace

bool MatchMaker::IsDuelOrStadium() {
    const GameMode mode = Store().GetCurrentGameMode();
    return mode == GameMode::OneVsOne || mode == GameMode::PlayStore;
}

std::string MatchMaker::Lobby() {
    return Utils::RemoveSpaces(Store().GetInterfaceTournamentType().GetLobbyName());
}

std::string MatchMaker::GetSQLLobbyFilter() {
    // With canAllConnect set, the filter is empty, so the tournament type does not narrow the
    // search.
    return Store().canAllConnect ? "" : Store().GetInterfaceTournamentType().GetSQLLobbyFilter();
}

platform::RoomOptions MatchMaker::OptionsOfRoom() {
    platform::RoomOptions options{.playerTtlMs = kSeatKeptMs, .emptyRoomTtlMs = kEmptyRoomKeptMs};
    // The tournament type gets the options by reference after the common times are set, so it can
    // add to them or replace them.
    Store().GetInterfaceTournamentType().GetCustomRoomOptions(options);
    return options;
}

void MatchMaker::Awake() {
    CurrentSessionTournament = Store().Pot();
    // The object switches itself off in modes it does not serve, which leaves the search to
    // another one.
    if (!ServesCurrentMode()) SetActive(false);
}

void MatchMaker::Start() {
    if (Rooms().IsConnected()) {
        // A connection left over from before is closed and the scene loaded again, so the search
        // begins from a clean start instead of an old room or lobby.
        Rooms().Disconnect();
        return scenes::Load(scenes::Current());
    }
    // Clients of different major versions never meet.
    Rooms().SetAppVersion(text::Split(protocol::Settings::Current().appVersion, ".").front());
    // Connecting comes after the version is set. A version of "3.12.1" is cut to "3", so it meets
    // "3.9.0" but not "4.0.0".
    Rooms().Connect();
}

void MatchMaker::OnRoomServiceConnected() {
    // The connection can come up after the search has ended, and must not join a lobby then.
    if (isSearchOver) return;
    player_profiles::SetUpLocalPlayer(UsesRatings() ? Store().User().nonVrdMmr : 0);
    Rooms().JoinLobby(Lobby());
}

void MatchMaker::OnDisconnected(platform::DisconnectCause cause) {
    StopAllRoutines();
    // Closing the connection ourselves, as LeaveService does, also ends up here. Without this
    // return, leaving on purpose would show an error popup.
    if (cause == platform::DisconnectCause::OwnDisconnect) return;
    if (cause == platform::DisconnectCause::SignedOut)
        return ServerManager::Instance->ShowLoggedOutPopup();
    Fail(
        "Connection to the game server has been disconnected.Please make sure you have a stable "
        "internet connection and try again");
}

// Wraps what to do with a ticket so that a reply is dropped if the search has ended or the
// connection is gone by the time it arrives.
ReplyCallback MatchMaker::OnTicket(std::function<void(const GameAuth&)> action) {
    return WhileAlive(this, [this, action = std::move(action)](const APIResponse& reply) {
        if (isSearchOver || !Rooms().IsConnected()) return;
        // A reply without an error that can't be read still goes on, with an empty ticket.
        if (!reply.Error)
            return action(json::TryRead<GameAuth>(reply.ResponseData).value_or(GameAuth()));
        // Written before Fail, which leaves the room, so that the other client can still learn of
        // the error.
        room_keys::Write({{room_keys::kGameAuthError, "true"}});
        Fail(reply.Message());
    });
}

void MatchMaker::AnnounceSelf() {
    const char* key = Rooms().IsMaster() ? room_keys::kMasterId : room_keys::kClientId;
    room_keys::Write({{key, Store().GetMyUserId()}});
}

void MatchMaker::PublishTicket(const GameAuth& ticket) {
    using namespace room_keys;
    const platform::RoomPlayer* master = Rooms().Master();
    // The stadium is taken from the master's properties whoever publishes, so both clients play in
    // the same one. It is 0 if there is no master or the master has set none.
    Write({{kStadiumId, master ? platform::PropertyOr(master->properties, kStadiumId, 0) : 0},
           {kGameId, ticket.game_id},
           {kGameKey, ticket.game_key}});
}

void MatchMaker::MeetOpponent(const platform::RoomPlayer& opponent) {
    player_profiles::SaveOpponentData(opponent);
    // The room service vouches for this id; the properties say whatever the other client likes.
    Store().SetUpdateScoreHelper(UpdateScoreHelper(opponent.userId));
}

void MatchMaker::StartAgainstBot(const GameAuth& ticket, bool mustLose) {
    SetUpBotMatch(CurrentSessionTournament, ticket, mustLose,
                  UsesRatings() ? player_profiles::DrawBotRating(Store().User().nonVrdMmr) : 0);
    StartRoutine(StartMatch());
}

void MatchMaker::SetUpBotMatch(const Tournament& pot, const GameAuth& ticket, bool mustLose,
                               int rating) {
    using namespace player_profiles;
    // Replaces the helper of an earlier opponent, whose id would otherwise go out with this
    // match's score.
    Store().SetUpdateScoreHelper(UpdateScoreHelper());
    Store().SetGameAuth(ticket);
    const float draw = Random().Range(0.0f, 100.0f);
    const float winPercent = pot.user_ai_win_percentage;
    log::Info("The bot wins {}% of matches; drew {}", winPercent, draw);
    // With a win percentage of 40, a draw of 25 gives the competitive bot and a draw of 70 the
    // losing one. mustLose gives the losing one whatever was drawn.
    GameData::aI_DIFFICULTY = !mustLose && draw <= winPercent ? AI_DIFFICULTY::AI_Competitive_Win
                                                              : AI_DIFFICULTY::AI_Lose;
    GameData::isBotMeantToLose = mustLose;
    // Its name was asked for with the ticket, and may still be on its way.
    if (Store().GetRandomBotName().empty()) Store().SetRandomBotName("");

    const std::vector<OppoFinalTeam_FYRLive> team = MPScoreModeManager::DrawAiTeam();
    const int level = DrawBotLevel(Store().GetInterfaceTournamentType().GetLevel());
    const int avatar =
        DrawBotAvatar(Store().GetRandomBotName(), MatchRoad::AvatarOr(Store().GetProfilePicId()));
    SetUpAIOpponentPF(
        MPScoreModeManager::BotWithTeam(team, Store().GetRandomBotName(), level, avatar, rating));
}

void MatchMaker::StartAgainstPerson() {
    const std::vector<platform::RoomPlayer> others = Rooms().OtherPlayers();
    // The signal comes again with every later write of the room's table.
    if (isMatchAgreed || isSearchOver || hasAIGameStarted || others.empty()) return;
    player_profiles::SetUpOpponentDataPf(others.front());
    _mpScoreModeManager->LoadRealOppoTeam();
    StartRoutine(StartMatch());
}

Routine MatchMaker::StartMatch() {
    isMatchAgreed = true;
    _mpScoreModeManager->UpdateDataForUI();
    soundController->Play_MatchmakingSfx(false);
    soundController->Play_OppoenntConnected();
    co_await RealSeconds(kStartSeconds);
    // Runs after the pause and before the scene changes, while this object is still there to do
    // it.
    OnMatchStarting();
    scenes::Load(scene_names::kLoadingMatch);
}

// The flag goes up first, so replies still on their way are ignored. Stopping the routines also
// ends a StartMatch that is still counting down, and closing the room keeps newcomers out.
void MatchMaker::EndSearch() {
    isSearchOver = true;
    StopAllRoutines();
    Rooms().SetRoomOpen(false);
}

void MatchMaker::LeaveService() {
    EndSearch();
    // The room is left while the connection still stands, and then the connection is closed. Each
    // step is checked, so this can be called at any stage of the search.
    if (Rooms().InRoom()) Rooms().LeaveRoom(true);
    if (Rooms().IsConnected()) Rooms().Disconnect();
    soundController->Play_MatchmakingSfx(false);
}

void MatchMaker::Fail(const std::string& message) {
    LeaveService();
    _mpScoreModeManager->SetPlayerMatchError(true);
    // The saved files' popup tells it already, with the folder and the mend: a notice of the
    // server's words would stand under it as a second, so the search goes back as its OK would.
    if (DamagedFilesPopup::Tells(message)) return ClosePopUpAndSceneChange();
    genericPopUpMessageText->SetText(message);
    genericPopUp->SetActive(true);
}

// Runs when the popup is closed, and also directly from Fail when another popup has told the user
// already. Hiding a popup that was not shown changes nothing.
void MatchMaker::ClosePopUpAndSceneChange() {
    genericPopUp->SetActive(false);
    // A search that the single-player game began goes back to its home: the live lobbies are
    // not that game's.
    ServerManager::Instance->LoadSceneAsyncCaller(launch::classic ? launch::Home() : LobbyScene());
}

}  // namespace game
