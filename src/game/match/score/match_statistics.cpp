/*
 * Sums one side's scorebook into the figures of a single match, then adds those to the user's
 * stored counters. Runs taken off for dismissals are put back first, so milestones and high scores
 * rest on the runs made.
 */
#include "game/match/score/match_statistics.h"

#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

MatchStatistics MatchStatistics::Of(const Score::Team& team,
                                    const std::map<int, int>& wicketCosts) {
    MatchStatistics side{.runs = team.totalRunsSecured,
                         .ballsFaced = team.totalBallsFaced,
                         .ballsBowled = team.totalBallsBowled,
                         .wicketsTaken = team.totalWicketsTaken};
    for (const auto& [id, card] : team.batsmenScore) {
        const auto found = wicketCosts.find(id);
        // Costs are 0 or less, so subtracting one gives runs back: a card of 45 with a cost of -10
        // counts as 55, a fifty.
        const int cost = found != wicketCosts.end() ? found->second : 0;
        const int runs = card.runs - cost;
        side.wicketsCost += cost;
        side.fours += card.fours;
        side.sixes += card.sixes;
        // Integer division sorts each innings into one band: 50 to 99 is a fifty, 100 to 199 a
        // hundred, and 250 only a double hundred.
        side.fifties += runs / 50 == 1;
        side.hundreds += runs / 100 == 1;
        side.doubleHundreds += runs / 200;
        // On a tie the earlier card stays. If nobody scores above 0, the scorer's id stays 0.
        if (runs <= side.highestScore) continue;
        side.highestScore = runs;
        side.highestScorerId = id;
    }
    // Must follow the loop, which sums the cost: 140 with a cost of -10 becomes 150.
    side.runs -= side.wicketsCost;
    for (const auto& [id, bowler] : team.bowlersInfo) {
        side.maidens += bowler.maidens;
        if (bowler.wickets <= side.highestWickets) continue;
        side.highestWickets = bowler.wickets;
        side.highestWicketsTakerId = id;
    }
    return side;
}

// Each call adds the match again, so call it once a match.
void MatchStatistics::AddToLifetime(MatchOutcome outcome, bool isFinal, bool isTest) const {
    const bool won = outcome == MatchOutcome::Win;
    const std::pair<const char*, int> gains[] = {
        {"S_MATCHES_PLAYED", 1},
        {"S_MATCHES_WON", won},
        {"S_MATCHES_LOST", outcome == MatchOutcome::Lost},
        {"S_MATCHES_TIED", outcome == MatchOutcome::Tied},
        {"S_TOURNAMENTS_WON", won && isFinal},
        {"S_MOM_AWARDS", won},
        {"S_TOTAL_RUNS", runs},
        {"S_TOTAL_BALLS", ballsFaced},
        {"S_FOURS", fours},
        {"S_SIXERS", sixes},
        {"S_FIFTIES", fifties},
        {"S_HUNDREDS", hundreds},
        {"S_DOUBLE_HUNDREDS", doubleHundreds},
        {"S_BALLS_BOWLED", ballsBowled},
        {"S_WICKETS_TAKEN", wicketsTaken},
        {"S_MAIDEN_OVERS", maidens},
    };
    for (const auto& [key, gain] : gains) Prefs::SetInt(key, Prefs::GetInt(key) + gain);

    const char* record = isTest ? "S_TEST_HIGH_SCORE" : "S_ODI_HIGH_SCORE";
    // A record is a maximum, not a sum, so it can't go in the table above.
    Prefs::SetInt(record, std::max(Prefs::GetInt(record), highestScore));
}

}  // namespace game
