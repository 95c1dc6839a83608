#pragma once

#include <map>

#include "game/match/director/match_records.h"
#include "game/match/score/score.h"

namespace game {

/// What one side did in one match.
struct MatchStatistics {
    int runs = 0, ballsFaced = 0, fours = 0, sixes = 0, fifties = 0, hundreds = 0,
        doubleHundreds = 0;
    int ballsBowled = 0, wicketsTaken = 0, maidens = 0;
    int highestScore = 0, highestScorerId = 0, highestWickets = 0, highestWicketsTakerId = 0;
    /// What dismissals took off the side's score, 0 or less: its score is `runs` plus this.
    int wicketsCost = 0;

    /// `wicketCosts` is what dismissals took off each batsman's runs, by card, 0 or less
    /// (`ScoreController::WicketCosts`): a score mode takes runs off for a wicket, and the
    /// statistics count the runs made, as a scorer does.
    static MatchStatistics Of(const Score::Team& team, const std::map<int, int>& wicketCosts = {});
    /// Adds the match to the user's stored counters.
    void AddToLifetime(MatchOutcome outcome, bool isFinal, bool isTest) const;
};

}  // namespace game
