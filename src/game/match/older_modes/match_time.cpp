/*
 * Finds the time of day a match has reached by stepping along a fixed row of times.
 */
#include "game/match/older_modes/match_time.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace game::match_time {

int GetNewMatchTime(int startTime) {
    constexpr std::array kDay{1, 5, 6, 7, 2};
    const auto now = std::ranges::find(kDay, startTime);
    // The last time, and a number not in the row, come back unchanged.
    return now < kDay.end() - 1 ? *(now + 1) : startTime;
}

int GetCalculatedMatchTime(int startTime, int totalOvers, int oversCompleted) {
    // By the length of the match: the overs at which the day moves on.
    static const std::map<int, std::vector<int>> kSteps{
        {10, {11}}, {20, {15, 30}}, {50, {30, 60, 90}}};
    if (startTime == 3) return totalOvers == 50 && oversCompleted >= 90 ? 7 : 3;
    if (!kSteps.contains(totalOvers)) return startTime;
    int time = startTime;
    for (const int step : kSteps.at(totalOvers)) {
        // A 20-over match begun at 1, with 32 overs bowled, passes 15 and 30 and so moves from 1
        // to 5 to 6.
        if (oversCompleted >= step) time = GetNewMatchTime(time);
    }
    return time;
}

}  // namespace game::match_time
