#pragma once

#include <string>

namespace game {

/// One row of the list of tournaments.
struct TournamentCellData {
    int matchFormatId = 0;
    std::string tournamentName;
    bool isUnlocked = false;
    std::string spritePath;
};

/// One row of the pictures of the tournaments beside a team chooser.
struct TournamentTeamCellData {
    std::string teamId, teamName, spritePath;
};

}  // namespace game
