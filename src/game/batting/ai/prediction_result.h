#pragma once

#include <map>
#include <vector>

namespace game {

/// The plan of a simulated innings.
struct PredictionResult {
    /// One batsman's part of it.
    struct Runs {
        int totalRuns = 0, totalBalls = 0;
        std::vector<int> runsList;

        /// Hands the list out over and over; 0 when it is empty.
        int NextRun() {
            if (runsList.empty()) return 0;
            const int next = runsList[runsPointer];
            runsPointer = (runsPointer + 1) % runsList.size();
            return next;
        }

    private:
        size_t runsPointer = 0;
    };

    int targetScore = 0, totalBalls = 0, totalWickets = 0;
    /// By player id.
    std::map<int, Runs> runs;
};

}  // namespace game
