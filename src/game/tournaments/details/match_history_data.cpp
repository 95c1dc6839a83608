/*
 * Finds the dates of a user's best matches by dropping those that don't count and sorting the rest
 * by points.
 */
#include "game/tournaments/details/match_history_data.h"

#include <algorithm>

namespace game {

std::set<std::string> HistoryDetails::BestDates(int count) const {
    std::vector<MatchHistoryData> counted = tournamentDetails;
    std::erase_if(counted,
                  [](const auto& match) { return match.points < 0 || match.disConnection; });
    std::ranges::stable_sort(counted, std::greater(), &MatchHistoryData::points);
    std::set<std::string> dates;
    // A short list gives fewer dates, and equal dates merge into one.
    for (int i = 0; i < count && i < std::ssize(counted); ++i) dates.insert(counted[i].date);
    return dates;
}

}  // namespace game
