#pragma once

#include "game/offline_modes/world_cup/match_score_card.h"

namespace game {

/// Draws, ball by ball, the innings that the user does not bat.
class MatchSimulator {
public:
    static constexpr int kWicket = -100;

    explicit MatchSimulator(const WorldCupGameSettings& settings) : settings(settings) {}

    /// Both innings, and super overs until there is a winner.
    void SimulateFullMatch(MatchScoreCard& card);
    /// The same, played again from the start until `winner` wins, as the server or the run's
    /// draw decided: the balls are this simulator's, the result is not.
    void SimulateFullMatchWonBy(MatchScoreCard& card, const std::string& winner);
    void SimulateTargetForUserMatch(MatchScoreCard& card);
    void SimulateSuperOverTargetForUserMatch(MatchScoreCard& card);
    /// What is left of the chase, and super overs until there is a winner.
    void SimSecondInnings(MatchScoreCard& card);

    /// Runs, or `kWicket`.
    int ScoreForOpponent();

private:
    using AddBall = void (MatchScoreCard::*)(int, bool, bool, const std::string&,
                                             const std::string&);
    using IsWon = bool (MatchScoreCard::*)();

    void PlayInnings(MatchScoreCard& card, AddBall addBall, IsWon isWon = nullptr);

    WorldCupGameSettings settings;
    /// Of the innings being played.
    int fourCount = 0, sixCount = 0, wicketCount = 0, totalScore = 0;
};

}  // namespace game
