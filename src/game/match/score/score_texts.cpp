/*
 * Turns scorebook figures into the strings that the screens show, and keeps no state of its own.
 * The small formatters build on each other: the score line of a session summary is `RunInfo`,
 * which itself starts with `RunsAndWickets`. The summary takes its batsmen from the side asked for
 * and its bowlers from the opposing side, through `BestBowlers`.
 */
#include "game/match/score/score_texts.h"

#include "game/foundation/util/utility.h"

namespace game::score_texts {

namespace {

/// Those with wickets, and after them the cheapest.
std::vector<Score::BowlersInfo> BestBowlers(const Score& score, const std::string& teamId) {
    std::vector<Score::BowlersInfo> best = score.GetTopWicketTakers(teamId);
    std::erase_if(best, [](const Score::BowlersInfo& bowler) { return bowler.wickets == 0; });
    // Everyone with a wicket is already listed, so the wicketless test also keeps a bowler from
    // appearing twice. One whose `overs` is 0 gets in only while the list is empty.
    for (const Score::BowlersInfo& bowler : score.GetTopEconomicalBowlers(teamId)) {
        if (bowler.wickets == 0 && (best.empty() || bowler.overs > 0)) best.push_back(bowler);
    }
    return best;
}

}  // namespace

std::string RunsAndWickets(const Score::Team& team) {
    return fmt::format("{}/{}", team.totalRunsSecured, team.totalWicketsLost);
}

std::string StrikeRate(double runsToAHundredBalls) {
    return fmt::format("{:.2f}", runsToAHundredBalls);
}

std::string RunInfo(const Score::Team& team, int totalOvers) {
    int balls = team.totalBallsFaced;
    // A broken over can't run past the innings: at six balls to an over and 2 overs in all, 13
    // balls are cut to 12 and read "2.0".
    if (balls % Score::BALLS_PER_OVER > 0)
        balls = std::min(balls, totalOvers * Score::BALLS_PER_OVER);
    return fmt::format("{}{} in {}.{} Overs", RunsAndWickets(team), team.declared ? " DEC" : "",
                       balls / Score::BALLS_PER_OVER, balls % Score::BALLS_PER_OVER);
}

InningsSummary BuildSessionScreenSummary(const Score& score, const std::string& teamId,
                                         int innings) {
    const Score::Team& team = score.GetTeam(teamId);
    InningsSummary summary{.flag = team.team.flag,
                           .teamLine = fmt::format("{} - {} Innings", team.team.country,
                                                   Utility::NumberToName(innings)),
                           .scoreLine = RunInfo(team, score.TotalOvers())};

    const std::vector<Score::BatsmanScore> batsmen = score.GetTopScorers(teamId);
    for (size_t i = 0; i < std::min(batsmen.size(), summary.batsmen.size()); ++i) {
        const Score::BatsmanScore& card = batsmen[i];
        // The star marks a batsman who is not out: 34 runs from 20 balls read "34*(20)", or
        // "34(20)" once he is out.
        summary.batsmen[i] = {
            card.name, fmt::format("{}{}({})", card.runs, card.isOut ? "" : "*", card.balls)};
    }
    const std::vector<Score::BowlersInfo> bowlers =
        BestBowlers(score, score.GetOpponentTeamOf(teamId).id);
    for (size_t i = 0; i < std::min(bowlers.size(), summary.bowlers.size()); ++i) {
        summary.bowlers[i] = {bowlers[i].name,
                              fmt::format("{} - {}", bowlers[i].runs, bowlers[i].wickets)};
    }
    return summary;
}

std::string WicketsCost(const MatchStatistics& side, int wickets) {
    // The cost is 0 or negative and is negated for print, so -10 reads "took 10 off".
    if (side.wicketsCost == 0) return "";
    const auto counted = [](int count, std::string_view what) {
        return fmt::format("{} {}{}", count, what, count == 1 ? "" : "s");
    };
    return fmt::format("You made {}, and {} took {} off your score.", counted(side.runs, "run"),
                       counted(wickets, "wicket"), -side.wicketsCost);
}

}  // namespace game::score_texts
