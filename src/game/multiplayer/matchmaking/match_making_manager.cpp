#include "game/multiplayer/matchmaking/match_making_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/config/scene_names.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

using room_keys::TextOf;

constexpr auto kCannotConnect =
    "There seems to be a problem connecting to the current match. Please try searching for a match "
    "again.";

}  // namespace

REGISTER(MatchMakingManager);

std::string MatchMakingManager::LobbyScene() const {
    return scene_names::kLoadingHome;
}

void MatchMakingManager::OnLobbyJoined() {
    const Tournament& pot = CurrentSessionTournament;
    const float draw = Random().Range(0.0f, 100.0f);
    log::Info("{}% of searches go straight to a bot; drew {}", pot.user_ai_con_percentage, draw);
    if (pot.is_bot && draw <= pot.user_ai_con_percentage) {
        StartRoutine(CreateRoomWithAI());
    } else {
        Rooms().JoinRandomRoom(Lobby(), GetSQLLobbyFilter(), 2, platform::RoomMatching::Fill);
    }
}

Routine MatchMakingManager::CreateRoomWithAI() {
    co_await Seconds(CurrentSessionTournament.bot_timing);
    platform::RoomOptions options = OptionsOfRoom();
    options.maxPlayers = 1;
    options.isOpen = false;
    isAIGameCreated = true;
    Rooms().CreateRoom(Lobby(), options);
}

void MatchMakingManager::OnRandomJoinFailed(platform::JoinError, const std::string&) {
    Rooms().CreateRoom(Lobby(), OptionsOfRoom());
    waitingForOpponent = StartRoutine(WaitForOpponent());
}

Routine MatchMakingManager::WaitForOpponent() {
    co_await Seconds(CurrentSessionTournament.bot_timing);
    if (Rooms().PlayerCount() != 1) co_return;
    Rooms().SetRoomOpen(false);
    if (!CurrentSessionTournament.is_bot) co_return Fail(kNoOpponents);
    room_keys::Write({{room_keys::kStartedWithAi, "true"}});
    TakeBot();
}

void MatchMakingManager::TakeBot() {
    hasAIGameStarted = true;
    ServerManager::Instance->GetRandomBotName(WhileAlive(this, [this](const std::string& name) {
        DataBankManager::Instance()->SetRandomBotName(name);
        ServerManager::Instance->GameAuth(
            CurrentSessionTournament._id, "", true, name,
            OnTicket([this](const GameAuth& ticket) { StartAgainstBot(ticket, false); }));
    }));
}

void MatchMakingManager::OnRoomJoined() {
    const std::vector<platform::RoomPlayer> others = Rooms().OtherPlayers();
    if (!others.empty() &&
        TextOf(Rooms().CurrentRoom()->properties, room_keys::kStartedWithAi) == "true")
        return Fail(kCannotConnect);
    AnnounceSelf();
    if (!others.empty()) return MeetOpponent(others.front());
    if (isAIGameCreated) TakeBot();
}

void MatchMakingManager::OnPlayerEntered(const platform::RoomPlayer& player) {
    if (Rooms().PlayerCount() != 2 || hasAIGameStarted || isSearchOver) return;
    waitingForOpponent.Stop();
    Rooms().SetRoomOpen(false);
    MeetOpponent(player);
    ServerManager::Instance->GameAuth(CurrentSessionTournament._id, player.userId, false, "",
                                      OnTicket(PublishTicket));
}

void MatchMakingManager::OnRoomPropertiesChanged(const platform::RoomProperties& written) {
    using namespace room_keys;
    LogChanges(written);
    if (isSearchOver || isMatchAgreed || hasAIGameStarted) return;
    if (TextOf(written, kGameAuthError) == "true") return Fail(kCannotConnect);
    if (!written.contains(kGameId) || !written.contains(kGameKey)) return;
    DataBankManager::Instance()->SetGameAuth({TextOf(written, kGameId), TextOf(written, kGameKey)});
    StartAgainstPerson();
}

void MatchMakingManager::OnPlayerLeft(const platform::RoomPlayer& player) {
    if (!Rooms().IsMaster() || hasAIGameStarted || isSearchOver) return;
    EndSearch();
    ServerManager::Instance->IsAbandoned(
        CurrentSessionTournament._id, player.userId, WhileAlive(this, [this](const APIResponse&) {
            Fail("There was a problem connecting you to the opponent. Please try again.");
        }));
}

}  // namespace game
