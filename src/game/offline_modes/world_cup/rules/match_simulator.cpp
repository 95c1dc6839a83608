/*
 * Plays innings by drawing one weighted outcome a ball and adding it to a score card through a
 * member function pointer. PlayInnings is the shared loop, with counters of its own that start
 * afresh for each innings. The full-match methods chain these innings and add super overs while
 * the totals are level. To reach a result decided beforehand, whole matches are replayed until the
 * wanted side wins.
 */
#include "game/offline_modes/world_cup/rules/match_simulator.h"

#include "game/foundation/util/utils.h"

namespace game {
namespace {

constexpr int kOutcomes[] = {0, 1, 2, 3, 4, 6, MatchSimulator::kWicket};
// Positions in kOutcomes, and so in the weights too; reordering the outcomes means changing these
// as well.
constexpr int kFourIndex = 4, kSixIndex = 5;
/// A side can't lose its third wicket before it has this many runs.
constexpr int kLowestAllOut = 25, kLastWicket = 3;
/// Odds that let nobody score would tie for ever.
constexpr int kMostSuperOvers = 100;
/// Either side wins about half the simulations, so a thousand never all go the other way.
constexpr int kMostReplays = 1000;

}  // namespace

int MatchSimulator::ScoreForOpponent() {
    // A copy, so that a weight set to 0 below holds for this draw and leaves the settings alone.
    auto weights = settings.oppoScoreList;
    if (fourCount >= settings.oppoMaxFourCount) weights[kFourIndex] = 0;
    if (sixCount >= settings.oppoMaxSixCount) weights[kSixIndex] = 0;
    const int index = Utils::ChooseWeightedRandom(weights);
    fourCount += index == kFourIndex;
    sixCount += index == kSixIndex;

    const int outcome = kOutcomes[index];
    if (outcome != kWicket) {
        totalScore += outcome;
    } else if (totalScore < kLowestAllOut && wicketCount == kLastWicket - 1) {
        // The wicket becomes a dot ball: at 24 for 2 it returns 0 and the side stays two down,
        // while at 25 it would count.
        return 0;
    } else {
        ++wicketCount;
    }
    return outcome;
}

void MatchSimulator::PlayInnings(MatchScoreCard& card, AddBall addBall, IsWon isWon) {
    fourCount = sixCount = wicketCount = totalScore = 0;
    for (int ball = 0; ball < card.totalOvers * MatchInningsScoreCard::kBallsPerOver; ++ball) {
        // Tested before each ball, so a win on the very last ball is not seen here;
        // SimSecondInnings settles that with its final check.
        if ((isWon && (card.*isWon)()) || wicketCount == settings.maxWickets) return;
        // A wicket is a negative outcome, so it is raised to 0 runs and passed on as the flag
        // instead.
        const int outcome = ScoreForOpponent();
        (card.*addBall)(std::max(outcome, 0), outcome == kWicket, false, "", "");
    }
}

void MatchSimulator::SimulateFullMatch(MatchScoreCard& card) {
    PlayInnings(card, &MatchScoreCard::AddScoreForFirstInnings);
    SimSecondInnings(card);
}

void MatchSimulator::SimulateFullMatchWonBy(MatchScoreCard& card, const std::string& winner) {
    if (!card.Involves(winner)) throw std::invalid_argument("the winner does not play this match");
    // Saved up front because a replay that went to a super over leaves the card's totalOvers at 1.
    const int overs = card.totalOvers;
    for (int replay = 0; replay < kMostReplays; ++replay) {
        card.SetSimGame(card.teamOneName, card.teamTwoName, overs);
        SimulateFullMatch(card);
        // The name is from this replay, since SimulateFullMatch either ends with a winner or
        // throws.
        if (card.winningTeamName == winner) return;
    }
    throw std::logic_error("the World Cup's odds never let this side win");
}

void MatchSimulator::SimSecondInnings(MatchScoreCard& card) {
    PlayInnings(card, &MatchScoreCard::AddScoreForSecondInnings, &MatchScoreCard::CheckForResult);
    for (int superOvers = 0; card.IsGameTied(); ++superOvers) {
        if (superOvers == kMostSuperOvers)
            throw std::logic_error("the World Cup's odds decide no match");
        card.AddOversForSuperOver();
        // The side that batted second opens the super over and the other chases, hence the swapped
        // win check.
        PlayInnings(card, &MatchScoreCard::AddScoreForSecondInnings);
        PlayInnings(card, &MatchScoreCard::AddScoreForFirstInnings,
                    &MatchScoreCard::CheckForResultSuperOverSim);
    }
    // Settles what the checks during play leave open, such as a chase that fell short.
    card.UserGameOverCheckResult();
}

void MatchSimulator::SimulateTargetForUserMatch(MatchScoreCard& card) {
    PlayInnings(card, &MatchScoreCard::AddScoreForFirstInnings);
    card.FirstInningsCompleted();
}

void MatchSimulator::SimulateSuperOverTargetForUserMatch(MatchScoreCard& card) {
    card.AddOversForSuperOver();
    SimulateTargetForUserMatch(card);
}

}  // namespace game
