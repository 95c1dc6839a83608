#pragma once

#include <array>

#include "game/match/score/match_statistics.h"
#include "game/match/score/score.h"

namespace game::score_texts {

/// "45/2".
std::string RunsAndWickets(const Score::Team& team);
/// "45/2 in 3.4 Overs".
std::string RunInfo(const Score::Team& team, int totalOvers);
/// Runs to a hundred balls, to two places: "147.06".
std::string StrikeRate(double runsToAHundredBalls);

/// A side's innings at a glance. A line for which there is nobody stays empty.
struct InningsSummary {
    struct Line {
        std::string name, figures;
    };

    Asset<Sprite> flag;
    std::string teamLine, scoreLine;
    std::array<Line, 2> batsmen, bowlers;
};
InningsSummary BuildSessionScreenSummary(const Score& score, const std::string& teamId,
                                         int innings);

/// What a score mode's wickets took off the runs made, as a sentence: "You made 12 runs, and 2
/// wickets took 10 off your score." Empty when they took nothing.
std::string WicketsCost(const MatchStatistics& side, int wickets);

}  // namespace game::score_texts
