/*
 * Stores and looks up the odds and caps of an outcome model, and shifts a list of odds from one
 * timing band to the next.
 */
#include "game/batting/outcome/player_output_matrix.h"

#include "game/foundation/util/find.h"

namespace game {

void OutputValueMatrix::AssignValues(int newValue,
                                     std::vector<OutputValueMatrixProbability> entries) {
    value = newValue;
    probabilityMatrix = std::move(entries);
}

float OutputValueMatrix::GetProbabilityForRun(int forRun) const {
    const auto entry = FindBy(probabilityMatrix, &OutputValueMatrixProbability::run, forRun);
    return entry ? entry->probability : 0;
}

void FinalValueMatrix::AssignValue(int steps, std::vector<OutputValueMatrixProbability> entries) {
    constexpr size_t kRaisedEntries = 3;
    constexpr int kPercentPerStep = 5;
    probabilityMatrix = std::move(entries);
    for (size_t i = 0; i < probabilityMatrix.size(); ++i) {
        // Position decides, not the run. One step turns 10, 20, 30, 25, 10, 5 into 15, 25, 35, 20,
        // 5, 0; with six entries the sum stays the same.
        probabilityMatrix[i].probability += (i < kRaisedEntries ? steps : -steps) * kPercentPerStep;
    }
}

int BoundaryCapping::ForGrade(int gradeVal) const {
    const std::array caps{ROOKIE, RARE, EPIC, LEGEND};
    // The order of `caps` is the order of the grade numbers, so 1 reads `RARE`.
    return gradeVal >= 0 && gradeVal < std::ssize(caps) ? caps[gradeVal] : 0;
}

}  // namespace game
