#pragma once

#include <string>

namespace game {

/// One row of a quick-match team wheel.
struct QMTeamCellData {
    std::string teamId, teamName;
    int battingRank = 0, bowlingRank = 0;
    /// The wheel's resource folder, the team type in lower case, "/" and the team id.
    std::string spritePath;
};

}  // namespace game
