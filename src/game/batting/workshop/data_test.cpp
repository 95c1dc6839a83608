/*
 * Works out one row of odds on enabling, from two loft entries of the model, and gives it to all
 * four timing bands.
 */
#include "game/batting/workshop/data_test.h"

namespace game {

REGISTER(DataTest);

void DataTest::OnEnable() {
    constexpr int kLead = 3, kTimingBands = 4;
    const OutputValueMatrix& strong = testOutputMatrix.loftOutputData.at(0);
    const OutputValueMatrix& even = testOutputMatrix.loftOutputData.at(2);
    outputData.AssignValues(kLead, strong.probabilityMatrix);
    // With 40 for the strong side and 10 for the even one, the slope is 0.3 and the row below gets
    // 3 * 0.3 + 10 = 10.9.
    for (auto& [run, slope] : outputData.probabilityMatrix)
        slope = (slope - even.GetProbabilityForRun(run)) / 100;

    FinalValueMatrix row;
    for (const int run : {-1, 0, 1, 2, 3, 4})
        row.probabilityMatrix.push_back(
            {run, kLead * outputData.GetProbabilityForRun(run) + even.GetProbabilityForRun(run)});
    finalOutputMatrix.finalOutputData.assign(kTimingBands, row);
}

}  // namespace game
