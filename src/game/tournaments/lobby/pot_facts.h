#pragma once

// What the lobby's screens ask of a pot.

#include <optional>
#include <string>
#include <string_view>

#include "game/session/net/api_response.h"

namespace game {

struct Tournament;

/// A season of the tradeable side that is played in weekly blocks.
bool IsWeekly(const Tournament& pot);
/// Such a pot shows a prize pool in place of three prizes.
bool IsMegaPlay(const Tournament& pot);
bool IsMegaPlay(std::string_view potName);
/// It is over, and its results are not final yet.
bool AwaitsResults(const Tournament& pot);
/// None for a pot without a limit.
std::optional<int> MatchesLeft(const Tournament& pot);
/// Ranks count from 1; "-" for one without a prize.
std::string PrizeText(const Tournament& pot, int rank);

// A countdown has run out; the server is not asked.
void MarkEnded(Tournament& pot);
/// An upcoming pot starts, and a running one ends.
void MoveToNextStage(Tournament& pot);

/// Pays for a pass, and has the top bar show the new balance.
void PayEntryFee(const std::string& potId, ReplyCallback callback);

// Over the socket of the paid pots, if it is open.
void AskWhetherPaid(const std::string& potId);
void FollowSeats(const std::string& potId);

}  // namespace game
