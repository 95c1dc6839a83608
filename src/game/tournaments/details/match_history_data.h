#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// One of the user's matches in a pot.
struct MatchHistoryData {
    int points = 0;  ///< Negative for a match that does not count.
    bool win_status = false;
    int score = 0;
    std::string opponentUser, date;
    bool disConnection = false;
    int dl_method = 0;  ///< 1 when the rain rule decided it.

    REFLECT(MatchHistoryData, points, win_status, score, opponentUser, date, disConnection,
            dl_method);
};

struct HistoryDetails {
    std::vector<MatchHistoryData> tournamentDetails;

    /// The dates of the `count` matches with the most points; of equals, the earlier in the list.
    std::set<std::string> BestDates(int count) const;

    REFLECT(HistoryDetails, tournamentDetails);
};

}  // namespace game
