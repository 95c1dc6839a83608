/*
 * Turns the summary of a ball into one line of text.
 */
#include "game/match/director/match_records.h"

#include <fmt/format.h>

namespace game {

std::string BallSummary::ToString() const {
    // {:d} prints the flags as 0 or 1 rather than words.
    return fmt::format("{}_{}/{}_{}_{}_{}_{}_{}_{:d}_{:d}", runsHistory, runs, wicketLimit,
                       strikerOrder, nonStrikerOrder, balls, sixHistory, dismissals, specialShot,
                       powerUp);
}

}  // namespace game
