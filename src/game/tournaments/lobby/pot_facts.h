#pragma once

// What the lobby's screens ask of a pot.

#include <string>

namespace game {

struct Tournament;

/// A season of the tradeable side that is played in weekly blocks.
bool IsWeekly(const Tournament& pot);
/// Such a pot shows a prize pool in place of three prizes.
bool IsMegaPlay(const Tournament& pot);
/// Ranks count from 1; "-" for one without a prize.
std::string PrizeText(const Tournament& pot, int rank);

// Over the socket of the paid pots, if it is open.
void AskWhetherPaid(const std::string& potId);
void FollowSeats(const std::string& potId);

}  // namespace game
