#pragma once

#include "game/match/director/match_records.h"
#include "game/match/score/score.h"

namespace game {

/// What one side did in one match.
struct MatchStatistics {
    int runs = 0, ballsFaced = 0, fours = 0, sixes = 0, fifties = 0, hundreds = 0,
        doubleHundreds = 0;
    int ballsBowled = 0, wicketsTaken = 0, maidens = 0;
    int highestScore = 0, highestScorerId = 0, highestWickets = 0, highestWicketsTakerId = 0;

    static MatchStatistics Of(const Score::Team& team);
    /// Adds the match to the user's stored counters.
    void AddToLifetime(MatchOutcome outcome, bool isFinal, bool isTest) const;
};

}  // namespace game
