#pragma once

#include "game/offline_modes/world_cup/rules/tournament_table.h"

namespace game {

/// Shared with the match scene, which may outlast the run that it belongs to.
using SharedCard = std::shared_ptr<MatchScoreCard>;

struct TournamentFixtures {
    std::vector<SharedCard> tournamentMatches;

    REFLECT(TournamentFixtures, tournamentMatches);
};

struct TournamentSemiFinalFixtures {
    std::vector<SharedCard> semiMatches;

    REFLECT(TournamentSemiFinalFixtures, semiMatches);
};

/// The whole state of a World Cup run, as the progress file and the server keep it.
struct TournamentSaver {
    /// The server's id of the run.
    std::string tournamentId;
    TournamentTable tournamentTable;
    TournamentFixtures tournamentFixtures;
    TournamentSemiFinalFixtures tournamentSemiFinalFixtures;
    SharedCard tournamentFinal = std::make_shared<MatchScoreCard>();
    int tournamentMatchOvers = MatchInningsScoreCard::kFullOvers;
    std::string userTeamName;
    /// In the list of the current stage; 1 once the run is complete.
    int currentFixtureNum = 0;
    TournamentStatus tournamentStatus{};
    TournamentDifficulty tournamentDifficulty{};

    /// None, with a line in the log, for a text that does not parse or does not fit together.
    static std::optional<TournamentSaver> Read(std::string_view text);

    /// None once the run is complete.
    std::vector<SharedCard> StageMatches() const;

    REFLECT(TournamentSaver, tournamentId, tournamentTable, tournamentFixtures,
            tournamentSemiFinalFixtures, tournamentFinal, tournamentMatchOvers, userTeamName,
            currentFixtureNum, tournamentStatus, tournamentDifficulty);
};

}  // namespace game
