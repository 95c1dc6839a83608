#include "engine/core/text.h"
#include "server/api/games.h"
#include "server/api/routes.h"
#include "server/api/secrets.h"

namespace server {
namespace {

/// For so long after a game starts the clients are still loading it, and may call it off. Later a
/// player who is losing could.
constexpr int kStartGraceSeconds = 30;

/// A player's free games that are kept in each pot: the newest of those that cost nothing and
/// count for nothing. Each is a record of some 700 bytes, and a script could ask for them without
/// end. A practice match counts nowhere even once it is played.
constexpr int kFreeGamesKept = 20;
/// How far back in a paid pot's games a new one looks for free ones to forget. The older ones
/// lie behind paid games, which cost more than they keep.
constexpr int kGamesLookedAt = 64;

bool HasOnlyJustStarted(const Call& call, const Game& game) {
    return game.state == GameState::Running &&
           call.now < game.startedAt.AddSeconds(kStartGraceSeconds) &&
           std::ranges::none_of(game.seats, &Seat::IsSettled);
}

Game* LatestGame(const Call& call, std::string_view potId) {
    const auto games = call.store.GamesOf(call.User().id, potId, 1);
    return games.empty() ? nullptr : games.front();
}

void Start(const Call& call, Game& game) {
    game.state = GameState::Running;
    game.startedAt = call.now;
}

void StartAgainstBot(const Call& call, Game& game, const Pot& pot) {
    Require(pot.rules->record["is_bot"] == true, "This match needs a real opponent.");
    Start(call, game);
}

/// Called off and refunded, or free and never played: nobody has a use for it but a score that
/// may still come, which a newer one makes unlikely.
bool IsFree(const Game& game, const PotRules& pot) {
    return pot.kind == PotKind::Practice || game.state == GameState::Cancelled ||
           (game.stake == 0 && std::ranges::none_of(game.seats, &Seat::IsSettled));
}

/// Makes room for a new game among the free ones kept; the oldest go first.
void ForgetOldFreeGames(Call& call, const Pot& pot) {
    const bool practice = pot.rules->kind == PotKind::Practice;
    int free = 0;
    for (Game* game : call.store.GamesOf(call.User().id, pot.id, practice ? -1 : kGamesLookedAt)) {
        if (IsFree(*game, *pot.rules) && ++free >= kFreeGamesKept) call.store.EraseGame(game->id);
    }
}

/// A user searches for one game at a time: the last search is refunded before the new is charged.
Game& OpenGame(Call& call, const Pot& pot) {
    ForgetOldFreeGames(call, pot);
    for (Game* earlier : call.store.WaitingGamesOf(call.User().id)) CancelGame(call, *earlier);

    const PotRules& rules = *pot.rules;
    Game game{.id = NewId(),
              .potId = pot.id,
              .key = NewGameKey(),
              .overs = rules.overs,
              .createdAt = call.now};
    if (rules.kind == PotKind::Stadium) {
        game.stake = rules.fee;
    } else if (rules.kind == PotKind::Battle) {
        game.stake = rules.fee * kPointsPerDollar;
    } else if (rules.kind == PotKind::PrivateBattle) {
        game.stake = call.form.Integer("paidAmount", rules.fee, rules.maxFee) * kPointsPerDollar;
        game.overs = call.form.IntegerOr("overs", 1, rules.maxOvers, rules.overs);
        do {
            game.roomCode = NewRoomCode();
        } while (call.store.GameOfRoomCode(game.roomCode));
    } else if (rules.kind == PotKind::Practice && rules.maxOvers > 0) {
        // A practice match is as long as its player chose: its score is read against its overs.
        game.overs = call.form.IntegerOr("overs", 1, rules.maxOvers, rules.overs);
    }
    TakeSeat(call, game, pot);
    return call.store.AddGame(std::move(game));
}

/// The joiner's request, or the creator's second one.
Game& EnterGame(Call& call, const Pot& pot, const std::string& id, bool againstBot) {
    Game* game = call.store.FindGame(id);
    Require(game && game->potId == pot.id && game->state != GameState::Cancelled &&
                !IsStaleSearch(call, *game),
            "This match is no longer open.");
    const bool waiting = game->state == GameState::Waiting;
    if (game->SeatOf(call.User().id)) {
        if (waiting && againstBot) StartAgainstBot(call, *game, pot);
    } else {
        Require(waiting && !againstBot, "This match is no longer open.");
        TakeSeat(call, *game, pot);
        Start(call, *game);
    }
    return *game;
}

/// The request names no game, but the search that was given up may have paid for one.
Game& BotGame(Call& call, const Pot& pot) {
    Game* game = LatestGame(call, pot.id);
    if (game && game->seats.size() == 1 && HasOnlyJustStarted(call, *game)) return *game;
    if (!game || game->state != GameState::Waiting) game = &OpenGame(call, pot);
    StartAgainstBot(call, *game, pot);
    return *game;
}

/// In a tournament the room's creator asks for both players. Nobody is charged for a match there.
Game& GameAgainst(Call& call, const Pot& pot, const std::string& opponentId) {
    const Account* opponent = call.store.FindAccount(opponentId);
    const PotKind kind = pot.rules->kind;
    Require((kind == PotKind::Tournament || kind == PotKind::Practice) && opponent &&
                opponent != call.caller,
            "Matchmaking unsuccessful. Please try again.");
    Game* latest = LatestGame(call, pot.id);
    if (latest && latest->SeatOf(opponentId) && HasOnlyJustStarted(call, *latest)) return *latest;

    RequireMayPlay(call, *opponent, pot);
    Game& game = OpenGame(call, pot);
    game.seats.push_back({.userId = opponentId, .invited = true});
    Start(call, game);
    return game;
}

/// All four ticket routes: the pot, not the address, decides the rules.
json::Value IssueTicket(Call& call) {
    const Pot pot = call.RequirePot(call.form.Text("pot_id"));
    const std::string gameId = call.form.TextOrEmpty("game_id");
    const std::string opponentId = call.form.TextOrEmpty("opponent_id");
    const bool againstBot = call.form.Flag("is_bot");
    const Game& game = !gameId.empty()       ? EnterGame(call, pot, gameId, againstBot)
                       : againstBot          ? BotGame(call, pot)
                       : !opponentId.empty() ? GameAgainst(call, pot, opponentId)
                                             : OpenGame(call, pot);
    return json::Object{{"game_id", game.id}, {"game_key", game.key}, {"roomCode", game.roomCode}};
}

json::Value CallOff(Call& call, Game* game) {
    if (game && game->state != GameState::Cancelled) {
        Require(game->state == GameState::Waiting || HasOnlyJustStarted(call, *game),
                "This match has already begun.");
        CancelGame(call, *game);
    }
    return Done();
}

json::Value CancelSearch(Call& call) {
    Fields::Check(call.form.Flag("game_cancel"), "game_cancel");
    const std::string id = call.form.TextOrEmpty("game_id");
    return CallOff(
        call, id.empty() ? LatestGame(call, call.form.Text("pot_id")) : &RequireOwnGame(call, id));
}

json::Value Abandon(Call& call) {
    return CallOff(call, LatestGame(call, call.ids[0]));
}

json::Value GetPrivateRoom(Call& call) {
    const Game* game = call.store.GameOfRoomCode(engine::text::Upper(call.ids[0]));
    Require(game && game->state == GameState::Waiting && !IsStaleSearch(call, *game),
            "Invalid code / room has been closed!");
    const Account& host = *call.store.FindAccount(game->seats.front().userId);
    return json::Object{{"userDetails", json::Object{{"nickName", host.nickName}}},
                        {"paidAmount", std::to_string(game->stake / kPointsPerDollar)},
                        {"overs", std::to_string(game->overs)}};
}

json::Value GetBotName(Call& call) {
    return call.random.Pick(call.rules.tables.randomName);
}

}  // namespace

Routes TicketRoutes() {
    return {
        {"POST", "v1/user/gameauth", IssueTicket, Access::SignedIn, true},
        {"POST", "v2/nonvrd/user/gameauth", IssueTicket, Access::SignedIn, true},
        {"POST", "v2/nonvrd/practise/user/gameauth", IssueTicket, Access::SignedIn, true},
        {"POST", "v2/onevsone/user/gameauth", IssueTicket, Access::SignedIn, true},
        {"PUT", "v2/onevsone/user/gamestatus", CancelSearch},
        {"PUT", "v2/game/*/IsAbandoned", Abandon},
        {"GET", "v2/onevsone/user/*/details", GetPrivateRoom},
        {"GET", "v1/user/randomName", GetBotName},
        {"GET", "v1/user/nonvrd/randomName", GetBotName},
    };
}

}  // namespace server
