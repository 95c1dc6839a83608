#pragma once

#include "server/api/call.h"

/// Who may play where, and the money that goes with a seat in a game.
namespace server {

/// A match lasts at most this long from its ticket to its score.
inline constexpr int kLongestMatchMinutes = 30;

int PassesLeft(Store& store, const Pot& pot);

/// Refuses unless the account may begin a match in the pot now.
void RequireMayPlay(const Call& call, const Account& account, const Pot& pot);

/// Refuses unless the caller has a seat in it.
Game& RequireOwnGame(const Call& call, const std::string& gameId);

/// The balance that the pot's stakes come from and its prizes go to.
int& PurseFor(Account& account, const PotRules& pot);

/// Takes the stake from the caller, or counts the tournament match.
void ChargeSeat(Call& call, const Game& game, const Pot& pot);

/// Seats and charges the caller.
void TakeSeat(Call& call, Game& game, const Pot& pot);

/// Undoes what ChargeSeat took, once.
void RefundSeat(Call& call, const Game& game, Seat& seat);

/// Calls the game off and refunds every seat.
void CancelGame(Call& call, Game& game);

/// A search whose client went away without cancelling it: it is over, though it may not have
/// been refunded yet.
bool IsStaleSearch(const Call& call, const Game& game);

/// Refunds the caller's own stale searches, as the caller is about to see its purse.
void CancelOwnStaleSearches(Call& call);

/// Refunds at most `count` of everyone's stale searches, the oldest first. Gives how many.
int CancelStaleSearches(Call& call, int count);

/// Refunds the games whose rooms went down with the server. A score can still be uploaded to one.
void RefundInterruptedGames(Call& call);

}  // namespace server
