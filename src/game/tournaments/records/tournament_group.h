#pragma once

#include "game/tournaments/records/tournament.h"

namespace game {

/// All pots, in the server's order.
struct TournamentGroup {
    std::vector<Tournament> upcoming, ongoing, completed;

    /// Those that are running, then those that are over, then those to come.
    std::vector<Tournament> GetAllVrdTournaments() const;
    void Remove_NVRDTorunament();
    /// The stadium list.
    std::vector<Tournament> GetAllPlaystoreTournament() const;
    std::vector<Tournament> GetAllOneVsOneTournament() const;
    /// Private rooms first, then the public ones by stake.
    static std::vector<Tournament> SortOneVsOneTournament(std::vector<Tournament> pots);

    REFLECT(TournamentGroup, upcoming, ongoing, completed);
};

}  // namespace game
