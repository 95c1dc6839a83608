/*
 * Decides who may begin a match in a pot, and moves stakes and tournament match counts as seats
 * are taken or given back. TakeSeat checks, charges and then seats the caller; RefundSeat reverses
 * the charge and marks the seat, so that the several ways to call a game off can meet the same
 * seat without paying twice. Searches that have waited too long are cancelled, while games cut
 * short by a restart are refunded but keep their state.
 */
#include "server/api/games.h"

#include <fmt/format.h>

#include "server/rules/holdings.h"

namespace server {
namespace {

constexpr int kLongestSearchMinutes = 30;
/// Games are looked over this many at a time, newest first.
constexpr int kGamesPerPage = 1024;

void RequireTeam(const Call& call, const Account& account, const Pot& pot) {
    if (pot.rules->kind == PotKind::Practice) return;  // The client brings a team of its own.
    const bool tradeable = pot.rules->UsesTradeableCards();
    // Guests are turned away before the team is looked at, so they read how to get a team, not
    // that theirs is incomplete.
    Require(!tradeable || !account.IsGuest(),
            "Link an e-mail address in the settings to get a team for this mode.");
    Require(IsPlayable(tradeable ? account.tradeableTeam : account.freeTeam, call.rules),
            "Your team needs a batsman and at least one bowler.");
}

void RequireEntry(const Call& call, const Account& account, const Pot& pot) {
    // Empty without an entry, otherwise the number of matches begun. Where no entry is needed, a
    // missing one counts as 0.
    const std::optional<int> begun = call.store.FindEntry(pot.id, account.id);
    Require(begun || !pot.NeedsEntry(), pot.SellsPasses() ? "This tournament needs a pass."
                                                          : "This tournament needs an entry code.");
    // A limit of 0 means no limit. With a limit of 3, a player who has begun 2 may start another,
    // and one who has begun 3 may not.
    Require(pot.rules->matchLimit == 0 || begun.value_or(0) < pot.rules->matchLimit,
            "You have played all your matches in this tournament.");
}

}  // namespace

int PassesLeft(Store& store, const Pot& pot) {
    return std::max(0, pot.rules->passes - store.CountEntries(pot.id));
}

void RequireMayPlay(const Call& call, const Account& account, const Pot& pot) {
    Require(pot.IsRunning(call.now), call.now < pot.start ? "This tournament has not started yet."
                                                          : "This tournament is over.");
    RequireTeam(call, account, pot);
    if (const json::Value& level = pot.rules->record["minUserLevel"]; !level.IsNull()) {
        Require(account.level >= level.AsInt(),
                fmt::format("Reach level {} to play in this stadium.", level.AsInt()));
    }
    if (pot.rules->kind == PotKind::Tournament) RequireEntry(call, account, pot);
}

Game& RequireOwnGame(const Call& call, const std::string& gameId) {
    Game* game = call.store.FindGame(gameId);
    // An unknown id and somebody else's game get the same answer.
    Require(game && game->SeatOf(call.User().id), "This is not one of your matches.");
    return *game;
}

// Gives a reference, so Debit and Credit change the account itself. Charges and refunds both
// choose the purse here, which sends a stake back to where it came from.
int& PurseFor(Account& account, const PotRules& pot) {
    return pot.UsesTradeableCards() ? account.points : account.coins;
}

void ChargeSeat(Call& call, const Game& game, const Pot& pot) {
    Account& user = call.User();
    // The stake is taken first, so a purse that falls short leaves the tournament's match count as
    // it was.
    Debit(PurseFor(user, *pot.rules), game.stake,
          pot.rules->IsBattle() ? "Insufficient fund to create the selected match"
                                : "You don't have enough QM coins to enter this stadium");
    if (pot.rules->kind == PotKind::Tournament) call.store.AddToEntry(pot.id, user.id, 1);
}

void TakeSeat(Call& call, Game& game, const Pot& pot) {
    RequireMayPlay(call, call.User(), pot);
    ChargeSeat(call, game, pot);
    game.seats.push_back({.userId = call.User().id});
}

void RefundSeat(Call& call, const Game& game, Seat& seat) {
    // The seat is marked before anything is paid, so a second call stops here. An invited seat is
    // marked too, but gets nothing back.
    if (std::exchange(seat.refunded, true) || seat.invited) return;
    const auto pot = Pot::Find(call.rules, game.potId, call.now);
    if (!pot) return;  // Taken out of the game data since.
    Credit(PurseFor(*call.store.FindAccount(seat.userId), *pot->rules), game.stake);
    if (pot->rules->kind == PotKind::Tournament) call.store.AddToEntry(pot->id, seat.userId, -1);
}

void CancelGame(Call& call, Game& game) {
    game.state = GameState::Cancelled;
    for (Seat& seat : game.seats) RefundSeat(call, game, seat);
}

bool IsStaleSearch(const Call& call, const Game& game) {
    // Only tells; the refund is left to CancelGame. A search begun at 12:00 is stale from 12:30
    // on.
    return game.state == GameState::Waiting &&
           game.createdAt <= call.now.AddMinutes(-kLongestSearchMinutes);
}

void CancelOwnStaleSearches(Call& call) {
    if (!call.caller) return;
    for (Game* game : call.store.WaitingGamesOf(call.caller->id)) {
        if (IsStaleSearch(call, *game)) CancelGame(call, *game);
    }
}

int CancelStaleSearches(Call& call, int count) {
    const auto games =
        call.store.GamesWaitingSince(call.now.AddMinutes(-kLongestSearchMinutes), count);
    for (Game* game : games) CancelGame(call, *game);
    return static_cast<int>(games.size());
}

void RefundInterruptedGames(Call& call) {
    // A game still under way began its search at most this long ago.
    const DateTime oldest = call.now.AddMinutes(-kLongestSearchMinutes - kLongestMatchMinutes);
    for (Store::Page page{.size = kGamesPerPage};; ++page.number) {
        const std::vector<Game*> games = call.store.LatestGames(page);
        for (Game* game : games) {
            // Interrupted means running, begun less than kLongestMatchMinutes ago, and without a
            // single settled seat. The state stays Running, and the mark on each seat keeps a
            // later pass from refunding it again.
            const bool interrupted = game->state == GameState::Running &&
                                     call.now < game->startedAt.AddMinutes(kLongestMatchMinutes) &&
                                     std::ranges::none_of(game->seats, &Seat::IsSettled);
            if (!interrupted) continue;
            for (Seat& seat : game->seats) RefundSeat(call, *game, seat);
        }
        // A short page is the last one. Testing that first also keeps back() away from an empty
        // page. Otherwise the last game is the page's oldest, so once it is too old the later
        // pages are as well.
        if (std::ssize(games) < page.size || games.back()->createdAt < oldest) return;
    }
}

}  // namespace server
