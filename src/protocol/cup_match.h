#pragma once

/// What the game's World Cup score card and the server's checks of a saved run both count by.
namespace protocol {

/// A World Cup match: each side bats three overs of six balls at most.
inline constexpr int kCupOvers = 3, kCupBallsPerOver = 6, kCupBalls = kCupOvers * kCupBallsPerOver;

/// The states of a World Cup match, as its score card and a saved run number them.
enum class CupMatchStatus { NotStarted, Running, Complete, Abandoned };

}  // namespace protocol
