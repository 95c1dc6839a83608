#include "game/multiplayer/matchmaking/match_making_manager_v2.h"

#include "engine/core/text.h"
#include "game/foundation/config/scene_names.h"
#include "game/multiplayer/matchmaking/mp_score_mode_manager.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr int kTutorialBotSeconds = 3;

DataBankManager& Store() {
    return *DataBankManager::Instance();
}

std::string GameIdOfRoom() {
    const platform::Room* room = platform::RoomClient::Instance().CurrentRoom();
    return room ? room_keys::TextOf(room->properties, room_keys::kGameId) : "";
}

}  // namespace

REGISTER(MatchMakingManager_v2);

bool MatchMakingManager_v2::IsTutorialEnabled() {
    return Store().User().nonVrdStats.totalMatches <= 1 &&
           Store().GetCurrentGameMode() == GameMode::PlayStore;
}

bool MatchMakingManager_v2::IsStadium() const {
    return CurrentSessionTournament.GetGameMode() == GameMode::PlayStore;
}

std::string MatchMakingManager_v2::LobbyScene() const {
    return IsStadium() ? scene_names::kTournaments : scene_names::kOneVsOne;
}

void MatchMakingManager_v2::AskForTicket(const std::string& gameId, std::optional<bool> isBot,
                                         std::function<void(const GameAuth&)> action) {
    const Tournament& pot = CurrentSessionTournament;
    const ReplyCallback reply = OnTicket(std::move(action));
    if (IsStadium())
        return ServerManager::Instance->GameAuthPlayStore(pot._id, gameId, isBot, reply);
    const auto ifPrivate = [&](auto value) {
        return pot.IsPrivateDuel() ? std::optional(value) : std::nullopt;
    };
    ServerManager::Instance->GameAuth(pot._id, gameId, isBot, ifPrivate(pot.overs),
                                      ifPrivate(pot.paidAmount), reply);
}

void MatchMakingManager_v2::OnLobbyJoined() {
    const bool isPrivate = CurrentSessionTournament.IsPrivateDuel();
    const bool isHost =
        DataBankManager::oneVsOneConnectionType == DataBankManager::OneVsOneConnectionType::Create;
    if (isPrivate ? isHost : IsTutorialEnabled()) return HostGame();
    // A room's code counts even while anyone may meet.
    const std::string filter =
        isPrivate ? Store().GetInterfaceTournamentType().GetSQLLobbyFilter() : GetSQLLobbyFilter();
    Rooms().JoinRandomRoom(Lobby(), filter, 2, platform::RoomMatching::Serial);
}

void MatchMakingManager_v2::OnRandomJoinFailed(platform::JoinError, const std::string&) {
    CurrentSessionTournament.IsPrivateDuel() ? Fail("Invalid code / room has been closed! ")
                                             : HostGame();
}

void MatchMakingManager_v2::HostGame() {
    AskForTicket("", std::nullopt, [this](const GameAuth& ticket) { CreateRoom(ticket); });
}

void MatchMakingManager_v2::CreateRoom(GameAuth ticket) {
    ticket.roomCode = text::Upper(ticket.roomCode);
    Store().SetGameAuth(ticket);
    // First, because the room is published under the session's code.
    Tournament pot = Store().Pot();
    pot.room_code = ticket.roomCode;
    Store().EncryptSessionTournamentData(pot);
    _mpScoreModeManager->UpdateRoomCode();

    platform::RoomOptions options = OptionsOfRoom();
    options.isVisible = options.isOpen = !IsTutorialEnabled();
    Rooms().CreateRoom(Lobby(), options);
    if (!pot.IsPrivateDuel()) waitingForOpponent = StartRoutine(WaitForOpponent());
}

void MatchMakingManager_v2::OnRoomJoined() {
    AnnounceSelf();
    const std::vector<platform::RoomPlayer> others = Rooms().OtherPlayers();
    others.empty() ? PublishTicket(*Store()._gameAuth) : JoinGame(others.front());
}

void MatchMakingManager_v2::JoinGame(const platform::RoomPlayer& host) {
    MeetOpponent(host);
    AskForTicket(GameIdOfRoom(), false, [](const GameAuth& ticket) {
        Store().SetGameAuth({ticket.game_id, ticket.game_key});
        room_keys::Write({{room_keys::kCanStart, true}});
    });
}

Routine MatchMakingManager_v2::WaitForOpponent() {
    do {
        co_await Seconds(IsTutorialEnabled() ? kTutorialBotSeconds
                                             : CurrentSessionTournament.bot_timing);
    } while (!Rooms().InRoom());
    if (Rooms().PlayerCount() > 1) co_return;
    Rooms().SetRoomOpen(false);
    CurrentSessionTournament.is_bot ? TakeBot() : CancelSearch();
}

void MatchMakingManager_v2::TakeBot() {
    hasAIGameStarted = true;
    cancelSearchButton->SetActive(false);
    ServerManager::Instance->GetRandomBotName(
        [](const std::string& name) { Store().SetRandomBotName(name); });
    AskForTicket(IsStadium() ? GameIdOfRoom() : "", true, [this](const GameAuth& ticket) {
        const bool isGuided = IsSet(ConversionCheckPoint::IsTutorialEnabled) &&
                              !IsSet(ConversionCheckPoint::MatchMakingFirstTime);
        StartAgainstBot(ticket, isGuided || IsTutorialEnabled());
    });
}

void MatchMakingManager_v2::OnPlayerEntered(const platform::RoomPlayer& player) {
    if (Rooms().PlayerCount() != 2 || hasAIGameStarted || isSearchOver) return;
    cancelSearchButton->SetActive(false);
    waitingForOpponent.Stop();
    Rooms().SetRoomOpen(false);
    MeetOpponent(player);
}

void MatchMakingManager_v2::OnPlayerLeft(const platform::RoomPlayer&) {
    if (!hasAIGameStarted) CancelSearch();
}

void MatchMakingManager_v2::OnRoomPropertiesChanged(const platform::RoomProperties& written) {
    room_keys::LogChanges(written);
    if (Rooms().PlayerCount() == 1 && !IsStadium() && !isSearchOver && !hasAIGameStarted)
        cancelSearchButton->SetActive(true);
    if (platform::PropertyOr(written, room_keys::kCanStart, false)) StartAgainstPerson();
}

void MatchMakingManager_v2::OnMatchStarting() {
    Store().ChangeUser([](ORVA_UserData& user) { ++user.nonVrdStats.totalMatches; });
}

void MatchMakingManager_v2::CancelSearch() {
    Cancel([this] { Fail(kNoOpponents); });
}

void MatchMakingManager_v2::CancelSearchPressed() {
    if (isSearchOver) return;
    ServerManager::Instance->ShowSceneLoadingPanel();
    Cancel([this] {
        LeaveService();
        ClosePopUpAndSceneChange();
    });
}

void MatchMakingManager_v2::Cancel(std::function<void()> then) {
    if (isSearchOver) return;
    EndSearch();
    cancelSearchButton->SetActive(false);
    const std::string gameId = GameIdOfRoom();
    if (gameId.empty()) return then();
    ServerManager::Instance->PostGameCancelStatus(
        CurrentSessionTournament._id, gameId,
        WhileAlive(this, [then](const APIResponse&) { then(); }));
}

}  // namespace game
