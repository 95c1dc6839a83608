#pragma once

#include "server/api/call.h"

/// Leaderboards: which there are, and what happens when one ends.
namespace server {

Board BoardOf(const Pot& tournament);

/// The running season, or with `shift` -1 the one before.
Board StadiumSeason(const Call& call, int shift = 0);
Board WorldCupSeason(const Call& call, int shift = 0);

/// The caller's line, or a fresh one.
Standing StandingOn(const Call& call, const std::string& boardId);

/// Adds one match, or one World Cup run, to the caller's line on a season's board.
void AddSeasonPoints(Call& call, const Board& season, int points, bool won);

/// Whether a board that ends at `end` has paid its prizes, and takes no more matches. It pays
/// once a match begun before its end has had the time to be reported.
bool HasPaid(DateTime end, DateTime now);

/// Pays the prizes of every board that has paid by `HasPaid`, once.
void PayEndedBoards(Store& store, DateTime now);

/// A line of the winnings list.
json::Value WinningEntry(std::string_view potId, std::string_view potName, int amount,
                         DateTime when);

}  // namespace server
