#include "drive/driver/bot_match.h"

#include "drive/driver/stepped_game.h"
#include "engine/core/json_records.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/game_auth.h"
#include "game/session/records/score_upload.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/records/tournament_group.h"
#include "platform/rooms/room_client.h"
#include "platform/storage/prefs.h"

namespace drive {
namespace {

using namespace game;
using platform::Prefs;

constexpr auto kBotName = "Robin";
constexpr float kLimitSeconds = 30;

void Await(SteppedGame& game, std::string_view what, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition, kLimitSeconds)) throw Failure(fmt::format("no {} came", what));
}

template <class Record>
Record Ask(SteppedGame& game, const std::function<void(Pending<APIResponse>)>& request) {
    const Pending<APIResponse> pending;
    request(pending);
    Await(game, "answer", [&] { return pending.IsReady(); });
    const APIResponse answer = pending.await_resume();
    if (answer.Error) throw Failure("the server refused: " + answer.Message());
    return json::Read<Record>(answer.ResponseData);
}

void TakeTicket(SteppedGame& game, const Tournament& pot) {
    ServerManager& backend = *ServerManager::Instance;
    GameAuth ticket;
    if (pot.GetGameMode() == GameMode::PlayStore) {
        ticket = Ask<GameAuth>(
            game, [&](auto reply) { backend.GameAuthPlayStore(pot._id, "", std::nullopt, reply); });
        ticket = Ask<GameAuth>(game, [&](auto reply) {
            backend.GameAuthPlayStore(pot._id, ticket.game_id, true, reply);
        });
    } else {
        ticket = Ask<GameAuth>(
            game, [&](auto reply) { backend.GameAuth(pot._id, "", true, kBotName, reply); });
    }
    DataBankManager::Instance()->SetGameAuth(ticket);
}

void OpenRoom(SteppedGame& game) {
    platform::RoomClient& rooms = platform::RoomClient::Instance();
    rooms.Connect();
    Await(game, "connection", [&] { return rooms.IsReady(); });
    rooms.CreateRoom("Bots", {.isVisible = false, .isOpen = false});
    Await(game, "room", [&] { return rooms.InRoom(); });
}

void SeatBot(int overs) {
    DataBankManager& store = *DataBankManager::Instance();
    store.SetRandomBotName(kBotName);
    store.SetUpdateScoreHelper({});
    store.Set_OpponentPlayerData({.name = kBotName, .xpLevel = 1, .profileIndex = 3});
    GameData::aI_DIFFICULTY = AI_DIFFICULTY::AI_Competitive_Win;
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatScoreMode);
    Prefs::SetInt(GameData::PREFS_MATCH_OVERS, overs);
    Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, 2);
    Prefs::SetString(match_prefs::kUserName, store.GetMyNickName());
    Prefs::SetString(match_prefs::kOppoName, kBotName);
}

}  // namespace

void EnterBotMatch(SteppedGame& game, std::string_view potName, int overs) {
    const auto pots = Ask<TournamentGroup>(
        game, [](auto reply) { ServerManager::Instance->GetTournaments(reply); });
    const std::optional<Tournament> pot = FindBy(pots.ongoing, &Tournament::name, potName);
    if (!pot) throw Failure("no pot of that name is running");
    DataBankManager::Instance()->EncryptSessionTournamentData(*pot);
    DataBankManager::Instance()->SetGameMode(pot->GetGameMode());

    TakeTicket(game, *pot);
    OpenRoom(game);
    SeatBot(overs > 0 ? overs : pot->overs);
    const auto loading = scenes::LoadAsync("GameScene");
    Await(game, "match scene", [&] { return loading->done; });
}

}  // namespace drive
