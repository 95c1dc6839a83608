#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

struct OutputValueMatrixProbability {
    int run = 0;            ///< -1 is out.
    float probability = 0;  ///< Percent.

    REFLECT(OutputValueMatrixProbability, run, probability);
};

/// The odds of each result at one difference in strength.
struct OutputValueMatrix {
    int value = 0;
    std::vector<OutputValueMatrixProbability> probabilityMatrix;

    void AssignValues(int newValue, std::vector<OutputValueMatrixProbability> entries);
    /// 0 when the row has no such run.
    float GetProbabilityForRun(int forRun) const;

    REFLECT(OutputValueMatrix, value, probabilityMatrix);
};

/// The odds of each result in one timing band.
struct FinalValueMatrix {
    std::vector<OutputValueMatrixProbability> probabilityMatrix;

    /// Takes the entries, with the first three raised and the rest lowered by 5 for each step.
    void AssignValue(int steps, std::vector<OutputValueMatrixProbability> entries);

    REFLECT(FinalValueMatrix, probabilityMatrix);
};

/// The four timing bands, best first.
struct FinalOutputMatrix {
    std::vector<FinalValueMatrix> finalOutputData;

    REFLECT(FinalOutputMatrix, finalOutputData);
};

struct BoundaryCapping {
    int ROOKIE = 0, RARE = 0, EPIC = 0, LEGEND = 0, SPECIALSHOT = 0, PREMIUMPLAYER = 0;

    /// The column of a card's `gradeVal`; 0 for a grade that has none.
    int ForGrade(int gradeVal) const;

    REFLECT(BoundaryCapping, ROOKIE, RARE, EPIC, LEGEND, SPECIALSHOT, PREMIUMPLAYER);
};

struct BowlingTypeBoundaryCaping {
    BoundaryCapping four, six;

    REFLECT(BowlingTypeBoundaryCaping, four, six);
};

/// A pot's outcome model, from which every stroke's result is drawn.
struct PlayerOutputMatrix {
    int levelDifferenceFactor = 0, rankDifferenceFactor = 0;
    /// Three rows each: the batsman stronger by 100, weaker by 100, and the bowler's equal.
    std::vector<OutputValueMatrix> strokeOutputData, loftOutputData;
    BoundaryCapping four, six;  ///< The most in one match.
    BowlingTypeBoundaryCaping spin, medium, fast;
    BoundaryCapping boundaryCapping;
    BoundaryCapping fieldingNftCatchProb;  ///< Percent.

    REFLECT(PlayerOutputMatrix, levelDifferenceFactor, rankDifferenceFactor, strokeOutputData,
            loftOutputData, four, six, spin, medium, fast, boundaryCapping, fieldingNftCatchProb);
};

}  // namespace game
