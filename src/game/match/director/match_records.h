#pragma once

#include <string>

namespace game {

struct TeamScoreInfo {
    int RunsScored = 0, BallsFaced = 0, WicketsLost = 0;
};

/// How many balls running have each ended that way.
struct Streaks {
    int wickets = 0, sixes = 0, fours = 0, dots = 0;
};

/// What one player tells the other after each ball.
struct BallSummary {
    /// One entry to a ball, each followed by "/".
    std::string runsHistory, sixHistory;
    int runs = 0, wicketLimit = 0, strikerOrder = 0, nonStrikerOrder = 0, balls = 0, dismissals = 0;
    bool specialShot = false, powerUp = false;

    /// The nine fields, joined by "_".
    std::string ToString() const;
};

/// For the user's side.
enum class MatchOutcome { Win, Lost, Tied };

}  // namespace game
