/*
 * Describes leaderboards as Board values, adds results to season boards, and pays prizes once a
 * board is over. A season's board is worked out afresh from the clock and the settings, so its id
 * is what ties a call to the standings in the store. Results go through StandingOn and
 * AddSeasonPoints; payment starts in PayEndedBoards, which waits as long after the end as HasPaid
 * does.
 */
#include "server/api/boards.h"

#include <fmt/format.h>

#include "server/api/games.h"
#include "server/rules/holdings.h"

namespace server {
namespace {

Board SeasonBoard(std::string_view key, std::string name, const Season& season, DateTime now,
                  int shift) {
    const Period period = Period::At(now, season.hours).Shifted(shift);
    // The period's index ends the id, so each period has standings of its own: index 7 gives
    // "stadium-season-7".
    return {.id = fmt::format("{}-{}", key, period.index),
            .name = std::move(name),
            .start = period.Start(),
            .end = period.End(),
            .prizes = season.prizes,
            .paysGems = true};
}

void PayBoard(Store& store, const Board& board, DateTime now) {
    // The last place that any prize names, whichever end of its range is larger: prizes for 1 to 1
    // and 2 to 10 ask for 10 standings.
    int paidPlaces = 0;
    for (const Prize& prize : board.prizes)
        paidPlaces = std::max({paidPlaces, prize.from, prize.to});

    int place = 0;
    for (const Standing& standing : store.Ranking(board.id, {.size = paidPlaces})) {
        // The place counts up before the test below, so a place without a prize still uses up its
        // number.
        const int prize = PrizeFor(board.prizes, ++place);
        if (prize == 0) continue;
        Account& winner = *store.FindAccount(standing.userId);
        Credit(board.paysGems ? winner.gems : winner.points, prize);
        Notify(winner, board.name + " prize",
               fmt::format("You finished in place {} and won {} {}.", place, prize,
                           board.paysGems ? "gems" : "points"),
               now);
        // Gem prizes end here; only prizes in points also get a line in the winnings list.
        if (board.paysGems) continue;
        json::Value entry = WinningEntry(board.id, board.name, prize, board.end);
        entry.Set("position", place);
        entry.Set("points", standing.points);
        store.AddWinning(winner.id, "vrd", entry);
    }
}

}  // namespace

Board BoardOf(const Pot& tournament) {
    return {tournament.id, tournament.rules->Name(), tournament.start, tournament.end,
            tournament.rules->prizes};
}

Board StadiumSeason(const Call& call, int shift) {
    return SeasonBoard("stadium-season", "Stadium season", call.rules.economy.stadiumSeason,
                       call.now, shift);
}

Board WorldCupSeason(const Call& call, int shift) {
    return SeasonBoard("world-cup-season", "World Cup season", call.rules.economy.worldCupSeason,
                       call.now, shift);
}

Standing StandingOn(const Call& call, const std::string& boardId) {
    const Standing fresh{.userId = call.User().id,
                         .rating = call.rules.tables.xp_mmr_config.mmr_default};
    // A fresh line is not stored here; it first reaches the store when AddSeasonPoints saves it.
    return call.store.FindStanding(boardId, call.User().id).value_or(fresh);
}

void AddSeasonPoints(Call& call, const Board& season, int points, bool won) {
    Standing standing = StandingOn(call, season.id);
    Credit(standing.points, points);
    ++standing.matches;
    standing.wins += won;
    call.store.SaveStanding(season, standing, call.now);
}

bool HasPaid(DateTime end, DateTime now) {
    // The bound is inclusive: with 30 minutes, a board that ends at 12:00 has paid from 12:30 on.
    return now >= end.AddMinutes(kLongestMatchMinutes);
}

void PayEndedBoards(Store& store, DateTime now) {
    // This is the cutoff of HasPaid, seen from the other side. PayBoard does not check for an
    // earlier payment, so the store must hand out each board only once.
    for (const Board& board : store.TakeEndedBoards(now.AddMinutes(-kLongestMatchMinutes)))
        PayBoard(store, board, now);
}

json::Value WinningEntry(std::string_view potId, std::string_view potName, int amount,
                         DateTime when) {
    return json::Object{
        {"pot_id", potId},
        {"pot_name", potName},
        {"coins", amount},
        {"created_at", when.ToString()},
        {"pots", json::Object{{"digital_coin", false}, {"name", potName}}},
    };
}

}  // namespace server
